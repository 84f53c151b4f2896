#include "print/data/AbstractDataItemSetFactory.h"

#include "print/util/Log.h"

void AbstractDataItemSetFactory::setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) {
    XMLConfigComponent::setParameters(parameters);
    if (VEmOString list; getParameters()->findStringVariable(XML_ATTRIBUTE_DATA_ITEM_ID_FEATURES, list)) {
        setDataItemIdFeatures(list);
    }
}

void AbstractDataItemSetFactory::setDataItemIdFeatures(std::string_view list) {
    PRINT_TRACE("AbstractDataItemSetFactory::setDataItemIdFeatures");
    if (!idFactory_) {
        PRINT_FATAL("DataItemIdFactory ist nicht gesetzt! - Abbruch");
        PRINT_TRACE_OMIT_END();
        return;
    }
    std::vector<VEmOString> typedNames;
    PrintUtil_splitString(list, listSeparator_, typedNames);
    for (const VEmOString& typedName : typedNames) {
        VEmOString name;
        vemo_print_basic_type_id_t type = BASIC_TYPE_NONE;
        PrintUtil_extractRedaVerarType(typedName, name, type, typeOpen_, typeClose_);
        if (AbstractDataItemIdFactory::isFeatureType(type)) {
            idFactory_->addDataItemIdFeature(name, type);
        } else {
            PRINT_FATAL("Ungueltiger Property-Typ \"%d\". Kann nicht als Bestandteil einer ID fungieren.", type);
        }
    }
}

void AbstractDataItemSetFactory::setDataItemIdFeaturesSyntax(std::string_view listSeparator, std::string_view typeOpen,
                                                             std::string_view typeClose) {
    listSeparator_ = listSeparator;
    typeOpen_ = typeOpen;
    typeClose_ = typeClose;
}

bool AbstractDataItemSetFactory::getIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& idFactory) const {
    idFactory = idFactory_;
    return !idFactory.isNull();
}
