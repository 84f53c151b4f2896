// Start-up, shut-down and version of the library. None of these may be called while a request runs.
#pragma once

#include "print/IPrintAPI.h"

/// A version as a zero-terminated text.
struct VemoVersionText {
    char text[16];
};

extern "C" {

/// Registers every class that page descriptions can name and returns a new print API, which the host deletes. One
/// from an earlier call stays usable. A failure reaches the host as an exception.
IPrintAPI* init_redaverar();

/// Until the next init_redaverar, every request is answered with RESULT_NOT_INITIALIZED.
void finalize_redaverar();

VemoVersionText getVemoSharedLibProductversion();
VemoVersionText getVemoSharedLibFileversion();
}
