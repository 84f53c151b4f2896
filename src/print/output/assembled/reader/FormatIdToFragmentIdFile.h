#pragma once

#include "print/output/assembled/FragmentFormatIdToFragmentId.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::reader {

/// Names the file of a fragment: <base directory><prefix><format id><suffix>.
///
/// Data and callers can set a format id, so one that would lead out of the base directory has no fragment.
class FormatIdToFragmentIdFile : public FragmentFormatIdToFragmentId {
public:
    static constexpr std::string_view XML_PARAM_BASE_DIRECTORY = "fragmentBaseDirectory";
    static constexpr std::string_view XML_PARAM_FILENAME_PREFIX = "fragmentFilenamePrefix";
    static constexpr std::string_view XML_PARAM_FILENAME_SUFFIX = "fragmentFilenameSuffix";
    static constexpr std::string_view XML_PARAM_FILENAME_ROOT_FRAGMENT = "rootFragmentName";
    static constexpr std::string_view XML_PARAM_UNKNOWN_FORMAT_ID = "fragmentForMissingFormatId";

    static BaseIntrusivePtr<FormatIdToFragmentIdFile> allocate(ObjectFactory* factory) {
        return factory->create<FormatIdToFragmentIdFile>("FormatIdToFragmentIdFile");
    }

    void setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) override;

    bool formatIdToFragmentId(std::string_view formatId, BaseIntrusivePtr<const FragmentId>& id) const override;
    bool getRootFragmentId(std::string_view formatId, BaseIntrusivePtr<const FragmentId>& id) const override;

    /// No separator is added: the directory has to end with one.
    void setFragmentBaseDirectory(std::string_view directory) { setNamePart(fragmentBaseDirectory_, directory); }
    void setFragmentFilenamePrefix(std::string_view prefix) { setNamePart(fragmentFilenamePrefix_, prefix); }
    void setFragmentFilenameSuffix(std::string_view suffix) { setNamePart(fragmentFilenameSuffix_, suffix); }
    void setRootFragmentName(std::string_view name) { setNamePart(rootFragmentName_, name); }
    /// Takes the place of an empty format id.
    void setFragmentForMissingFormatId(std::string_view name) { fragmentForMissingFormatId_ = name; }

private:
    void setNamePart(VEmOString& part, std::string_view value);
    bool createFragmentFilename(std::string_view formatId, VEmOString& filename) const;

    VEmOString fragmentBaseDirectory_;
    VEmOString fragmentFilenamePrefix_;
    VEmOString fragmentFilenameSuffix_;
    VEmOString rootFragmentName_;
    VEmOString fragmentForMissingFormatId_ = "unbekannte-vorlage";
    VEmOString filenameStem_;
    VEmOString rootFragmentFilename_;
};

using AllocatorFormatIdToFragmentIdFile = Allocator<FormatIdToFragmentIdFile>;

}  // namespace vemo::print::output::assembled::reader
