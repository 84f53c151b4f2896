// Leaks and double deletions in these tests are found by the sanitizers.
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "print/util/ObjectFactory.h"
#include "print/util/PrintException.h"
#include "print/util/ZeigerHandler.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Probe : BaseObject {
    static inline int alive = 0;
    Probe() { ++alive; }
    Probe(const Probe& other) : BaseObject(other) { ++alive; }
    ~Probe() override { --alive; }
    BaseIntrusivePtr<Probe> next;
};
using AllocatorProbe = Allocator<Probe>;

struct Other : BaseObject {};

TEST(BaseIntrusivePtr, TheLastHolderDeletes) {
    auto first = makeIntrusive<Probe>();
    first->next = makeIntrusive<Probe>();
    BaseIntrusivePtr<BaseObject> second = first;
    EXPECT_EQ(Probe(*first).getReferenceCount(), 0U);

    second = nullptr;
    EXPECT_EQ(Probe::alive, 2);
    first = first->next;  // the new object is held by the old one only
    EXPECT_EQ(Probe::alive, 1);
    first = nullptr;
    EXPECT_EQ(Probe::alive, 0);
}

TEST(BaseIntrusivePtr, ReferencesCanBePassedOn) {
    auto holder = makeIntrusive<Probe>();
    Probe* const probe = holder.handOver();
    EXPECT_EQ(probe->getReferenceCount(), 0U);
    EXPECT_EQ(holder.handOver(), nullptr);

    holder = probe;
    const BaseIntrusivePtr<Probe> adopter(holder.detach(), false);
    EXPECT_EQ(probe->getReferenceCount(), 1U);
}

TEST(ZeigerHandler, DeletesOnlyWhatItManages) {
    Probe local;
    {
        ZeigerHandler<BaseObject> handler = ZeigerHandler<Probe>(new Probe);
        const ZeigerHandler<Probe> array(new Probe[2], true, true);
        const auto& same = handler;
        handler = same;
        EXPECT_EQ(Probe::alive, 4);
        handler = ZeigerHandler<BaseObject>(&local, false);
        EXPECT_EQ(Probe::alive, 3);
    }
    EXPECT_EQ(Probe::alive, 1);
}

TEST(ObjectFactory, CreatesByClassNameAndChecksTheType) {
    ObjectFactory factory;
    factory.registerAllocator("AllocatorProbe", new Allocator<Other>);
    PRINT_REGISTER(&factory, AllocatorProbe);

    EXPECT_TRUE(factory.create<Probe>("Probe"));
    EXPECT_FALSE(factory.create<Other>("Probe"));
    EXPECT_EQ(Probe::alive, 0);

    ObjectAllocator* allocator = nullptr;
    factory.unregisterAllocator("AllocatorProbe", allocator);
    const std::unique_ptr<ObjectAllocator> owned(allocator);
    EXPECT_THAT(
        [&] { factory.create<Probe>("Probe"); },
        ThrowsMessage<IllegalArgumentException>(HasSubstr("Unable to find allocator for class: AllocatorProbe")));
}

TEST(ObjectFactory, SurvivesAnAllocatorThatThrowsWhenDeleted) {
    struct Unruly : AllocatorProbe {
        ~Unruly() noexcept(false) override { throw std::runtime_error("no"); }
    };
    const LogCapture log;
    {
        ObjectFactory factory;
        PRINT_REGISTER(&factory, Unruly);
        PRINT_REGISTER(&factory, AllocatorProbe);
    }
    EXPECT_THAT(log.errors(),
                ElementsAre("Fehler beim Entfernen des Allocators mit Namen=\"Unruly\" - wird ignoriert"));
}

}  // namespace
