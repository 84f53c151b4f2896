// Factories for those who work on a page description. The overlay of "dir/name.xml" is "dir/name.KONFIGURATIONEN.xml".
#pragma once

#include "print/description/PageDescFactoryVEmOData.h"

/// Reads the page description from a file.
class PageDescFactoryDEBUG : public PageDescFactory {
public:
    /// `overlayBaseFile` only gives the overlay its name and is not read. When it is empty there is no overlay.
    PageDescFactoryDEBUG(std::string_view pageDescFile, std::string_view overlayBaseFile)
        : pageDescFile_(pageDescFile), overlayBaseFile_(overlayBaseFile) {}

    bool loadPageDesc(VEmOString& text) override;
    bool loadCustomConfiguration(VEmOString& text) override;

private:
    VEmOString pageDescFile_;
    VEmOString overlayBaseFile_;
};

namespace vemo::print::description {

/// Adds to the host's page description the overlay of "printxml/<year>_<sub-case kind>.xml" in the working directory.
class PageDescFactoryVEmODataDEBUG : public PageDescFactoryVEmOData {
public:
    using PageDescFactoryVEmOData::PageDescFactoryVEmOData;

    bool loadCustomConfiguration(VEmOString& text) override;
};

}  // namespace vemo::print::description
