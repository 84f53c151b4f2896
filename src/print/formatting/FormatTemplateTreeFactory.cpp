#include "print/formatting/FormatTemplateTreeFactory.h"

#include "print/util/PrintException.h"

std::vector<VEmOString> FormatTemplateTreeFactory::getRootTemplateNames() const {
    PRINT_THROW(UnsupportedOperationException, "Diese Funktionalitaet wird nicht mehr unterstuetzt!");
}
