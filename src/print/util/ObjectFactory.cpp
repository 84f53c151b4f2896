/*
 * Keeps a registry of owned allocators and creates objects through them. A class name is turned
 * into an allocator name, looked up, and the allocator's new object is initialised before it goes
 * to the caller.
 */
#include "print/util/ObjectFactory.h"

#include "print/util/PrintException.h"

ObjectFactory* objectFactory = nullptr;

namespace {

constexpr std::string_view ALLOCATOR_PREFIX = "Allocator";

// Allocator destructors are declared noexcept(false). Catching here lets unregisterAllAllocators
// go on to the remaining entries, and keeps the exception from leaving the factory's destructor,
// which would end the process.
void deleteAllocator(std::string_view name, const ObjectAllocator* allocator) {
    try {
        delete allocator;
    } catch (...) {
        PRINT_ERROR("Fehler beim Entfernen des Allocators mit Namen=\"%s\" - wird ignoriert", name);
    }
}

}  // namespace

ObjectFactory::~ObjectFactory() {
    ObjectFactory::unregisterAllAllocators();
}

BaseObject* ObjectFactory::allocateObject(std::string_view allocatorName) {
    ObjectAllocator* allocator = nullptr;
    if (!vemo::common::lookup(registry_, allocatorName, allocator) || !allocator) {
        PRINT_THROW(IllegalArgumentException, "Unable to find allocator for class: %s", allocatorName);
    }
    // The smart pointer releases the object if initInstance throws; handOver then gives it up
    // without deleting it.
    BaseIntrusivePtr<BaseObject> object = allocator->allocate();
    if (object) {
        allocator->initInstance(object.get());
    }
    return object.handOver();
}

BaseObject* ObjectFactory::allocateObjectForClassname(std::string_view className) {
    return allocateObject(VEmOString(ALLOCATOR_PREFIX).append(className));
}

void ObjectFactory::registerAllocator(std::string_view name, ObjectAllocator* allocator) {
    // For a new name, operator[] creates a null entry, and deleting null does nothing. Registering
    // the same pointer again must not delete it, hence the comparison.
    const ObjectAllocator* replaced = std::exchange(registry_[VEmOString(name)], allocator);
    if (replaced != allocator) {
        deleteAllocator(name, replaced);
    }
}

void ObjectFactory::unregisterAllocator(std::string_view name, ObjectAllocator*& allocator) {
    const auto entry = registry_.extract(VEmOString(name));
    allocator = entry ? entry.mapped() : nullptr;
}

void ObjectFactory::unregisterAllAllocators() {
    PRINT_TRACE("ObjectFactory::unregisterAllAllocators");
    for (const auto& [name, allocator] : registry_) {
        deleteAllocator(name, allocator);
    }
    registry_.clear();
}
