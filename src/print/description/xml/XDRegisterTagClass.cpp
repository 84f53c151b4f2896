#include "print/description/xml/XDRegisterTagClass.h"

#include "print/util/ObjectFactory.h"
#include "print/util/PrintException.h"
#include "print/util/XMLConfig.h"

void XDRegisterTagClass::setParameters(Parameters parameters) {
    PRINT_TRACE("XDRegisterTagClass::setParameters");
    XMLConfigObject::setParameters(std::move(parameters));
    XMLConfig* binder = getXMLConfigInstance();
    if (!binder) {
        PRINT_THROW(IllegalStateException, "No XMLConfig instance given");
    }
    if (klassenname_.isSet() && elementname_.isSet()) {
        PRINT_DEBUG("Registering class=\"%s\" for tag=\"%s\"", klassenname_.get(), elementname_.get());
        binder->registerClass(elementname_.get(), allocateRegisteredInstance,
                              static_cast<std::uint32_t>(getRegisteredTagId()), this);
    }
}

std::shared_ptr<XMLConfigObject> XDRegisterTagClass::allocateRegisteredInstance(std::string_view tagName,
                                                                                const void* userData) {
    const VEmOString& className = static_cast<const XDRegisterTagClass*>(userData)->klassenname_.get();
    std::shared_ptr<BaseObject> object(objectFactory ? objectFactory->allocateObjectForClassname(className) : nullptr);
    auto element = std::dynamic_pointer_cast<XMLConfigObject>(std::move(object));
    if (!element) {
        PRINT_ERROR("Did not get instance of XMLConfigObject for element with tagname=%s", tagName);
    }
    return element;
}
