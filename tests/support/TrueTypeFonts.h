#pragma once

#include <string_view>

#include "host/vemoutil/VEmOString.h"
#include "support/TempDir.h"

/// A fonts folder for one test. It is the PDF channel's fonts folder for as long as it lives; afterwards TrueType fonts
/// are off and embedded again, as they are by default.
class TrueTypeFonts : public TempDir {
public:
    TrueTypeFonts();
    ~TrueTypeFonts();

    /// Links the file `name` to Debian's Liberation font of that face, such as "Sans-Bold", which has the metrics of
    /// the font that the channel means by the name.
    void install(std::string_view name, std::string_view liberation) const;
    /// Every file that the channel looks for.
    void installAll() const;

private:
    VEmOString previousFolder_;
};
