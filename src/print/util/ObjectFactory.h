// Creation of objects by class name: all that couples page descriptions to the code.
//
//     using AllocatorFormatFinder = Allocator<FormatFinder>;    // beside the class
//     PRINT_REGISTER(factory, AllocatorFormatFinder);           // at start-up
//     auto finder = objectFactory->create<FormatAbstractFinder>("FormatFinder");
#pragma once

#include "print/util/BaseIntrusivePtr.h"
#include "print/util/VemoHashmap.h"

/// Registers an allocator with an ObjectFactory* under its name as written here, so without a namespace.
// NOLINTNEXTLINE(bugprone-macro-parentheses): the second argument is a type
#define PRINT_REGISTER(factory, AllocatorClass) (factory)->registerAllocator(#AllocatorClass, new AllocatorClass)

/// Makes instances of one class.
class ObjectAllocator {
public:
    virtual ~ObjectAllocator() noexcept(false) {}

    /// A new instance without holders.
    virtual BaseObject* allocate() = 0;
    virtual BaseObject* initInstance(BaseObject* instance) { return instance; }
};

template <class T>
class Allocator : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new T(); }
};

/// The registry of allocators. The allocator of class X is registered as "AllocatorX".
class ObjectFactory {
public:
    ObjectFactory() = default;
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;
    virtual ~ObjectFactory();

    /// A new object without holders, or null if its allocator makes none.
    /// Throws IllegalArgumentException when nothing is registered under the name.
    virtual BaseObject* allocateObject(std::string_view allocatorName);
    virtual BaseObject* allocateObjectForClassname(std::string_view className);

    /// allocateObjectForClassname with a type check: an object that is no T is deleted, and the result is empty.
    template <class T>
    BaseIntrusivePtr<T> create(std::string_view className) {
        return dynamicPointerCast<T>(BaseIntrusivePtr<BaseObject>(allocateObjectForClassname(className)));
    }

    /// The factory owns the allocator from now on. One that was registered under the name before is deleted.
    virtual void registerAllocator(std::string_view name, ObjectAllocator* allocator);

    /// The allocator passes to the caller; null when the name is not registered.
    virtual void unregisterAllocator(std::string_view name, ObjectAllocator*& allocator);
    virtual void unregisterAllAllocators();

private:
    vemo::common::VemoHashmap<VEmOString, ObjectAllocator*> registry_;
};

/// The one factory of the process, between init_redaverar and finalize_redaverar; null otherwise.
extern ObjectFactory* objectFactory;
