/*
 * Exercises lookup of services by name and type, and the parameter map that a component shares
 * with its tweaker through intrusive pointers. Reference counts and pointer comparisons show who
 * holds which object.
 */
#include <gmock/gmock.h>

#include "print/util/ParameterTweaker.h"
#include "print/util/ServiceManager.h"

namespace {

using namespace vemo::print::util;

// Kind only makes distinct types, so that a lookup for Service<1> can meet a Service<2> under the
// name it asks for.
template <int Kind>
struct Service : AbstractService {
    const VEmOString& getServiceName() const override { return getName(); }
};

TEST(ServiceManager, HandsOutTheLastServiceOfANameByType) {
    const auto first = makeIntrusive<Service<1>>();
    const auto second = makeIntrusive<Service<1>>();
    ServiceManager manager;
    manager.addService("one", first);
    manager.addService("one", second);
    manager.addService("another", makeIntrusive<Service<2>>());
    // Only the local pointer is left: registering second under "one" released the manager's hold
    // on first.
    EXPECT_EQ(first->getReferenceCount(), 1U);
    EXPECT_THAT(manager.getServiceNames(), testing::ElementsAre("another", "one"));

    BaseIntrusivePtr<Service<1>> service;
    EXPECT_TRUE(manager.getService("one", service));
    EXPECT_FALSE(manager.getService("absent", service));
    EXPECT_EQ(service.get(), second.get());
    // A service of another type clears the pointer, whereas the absent name above left it at
    // second.
    EXPECT_FALSE(manager.getService("another", service));
    EXPECT_TRUE(service.isNull());
}

TEST(XMLConfigComponent, AlwaysHasAParameterMap) {
    XMLConfigComponent component;
    EXPECT_EQ(component.getParameters()->getSize(), 0U);
    component.getParameters()->setIntVariable("n", 1);
    EXPECT_EQ(component.getParameters()->getSize(), 1U);
    component.setParameters(nullptr);
    // Setting null yields an empty map again, so callers need no null check.
    EXPECT_EQ(component.getParameters()->getSize(), 0U);
}

TEST(ParameterTweaker, WritesItsLastValuesIntoTheMapThatTheComponentKeeps) {
    const auto parameters = makeIntrusive<SimplyTypedMap>();
    parameters->setStringVariable("a", "configured");
    parameters->setStringVariable("b", "configured");
    ParameterTweaker tweaker("channel");
    tweaker.addTweakValue("a", "1");
    tweaker.addTweakValue("a", "2");

    XMLConfigComponent component;
    tweaker.tweakParameters(parameters, component);
    EXPECT_EQ(component.getParameters().get(), parameters.get());
    VEmOString a;
    EXPECT_TRUE(parameters->getStringVariable("a", a));
    EXPECT_EQ(a, "2");
    // Only tweaked names are written; the configured "b" stays.
    EXPECT_TRUE(parameters->hasEntry("b"));
}

}  // namespace
