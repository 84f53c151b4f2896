#pragma once

#include "host/vemoutil/VEmOString.h"
#include "print/util/BaseObject.h"

/// Where the page description of a print request comes from. The texts are delivered byte for byte and not cached.
class PageDescFactory : public BaseObject {
public:
    /// False, after a log line, when the page description cannot be had.
    virtual bool loadPageDesc(VEmOString& text) = 0;

    /// An overlay whose "konfigurationen" replace those of the page description. False when there is none.
    virtual bool loadCustomConfiguration(VEmOString& text) = 0;
};
