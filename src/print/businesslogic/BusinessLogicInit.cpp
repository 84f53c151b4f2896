#include "print/businesslogic/BusinessLogicInit.h"

#include "print/util/Log.h"
#include "print/util/ObjectFactory.h"

void redaverar_businesslogic_init([[maybe_unused]] ObjectFactory* factory) {
    PRINT_TRACE("redaverar_businesslogic_init");

    // Conditions

    // Preparations

    // Attendants

    // Tax-office boxes
}
