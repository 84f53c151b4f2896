/*
 * Stops a getNext at the end before it dereferences or advances its position.
 */
#include "print/util/BasicIterator.h"

#include "print/util/PrintException.h"

void BasicIterator_requireNext(bool hasNext) {
    if (!hasNext) {
        PRINT_THROW(IllegalStateException, "You must check 'hasNext()' before calling 'getNext()'");
    }
}
