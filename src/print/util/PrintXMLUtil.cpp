/*
 * Converts parser text by way of a temporary StrX, returning an independent string.
 */
#include "print/util/PrintXMLUtil.h"

#include "host/vemoxml/StrX.h"
#include "print/util/Log.h"

VEmOString PrintXMLUtil::XercesCHToInternalString(const char16_t* text) {
    PRINT_TRACE("PrintXMLUtil::XercesCHToInternalString");
    return StrX(text).toLatin9();
}
