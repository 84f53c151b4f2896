#include "print/output/assembled/reader/FormatIdToFragmentIdFile.h"

#include <algorithm>

#include "host/vemoutil/FileUtil.h"
#include "print/output/assembled/reader/FragmentIdFile.h"
#include "print/util/Log.h"
#include "print/util/SimplyTypedMap.h"

namespace vemo::print::output::assembled::reader {

namespace {

bool staysInDirectory(std::string_view formatId) {
    constexpr std::string_view separators = "/\\";
    if (formatId.find_first_of(separators) == 0 || formatId.find('\0') != std::string_view::npos) {
        return false;
    }
    for (std::size_t begin = 0; begin < formatId.size();) {
        const std::size_t end = std::min(formatId.find_first_of(separators, begin), formatId.size());
        if (formatId.substr(begin, end - begin) == "..") {
            return false;
        }
        begin = end + 1;
    }
    return true;
}

}  // namespace

void FormatIdToFragmentIdFile::setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) {
    PRINT_TRACE("FormatIdToFragmentIdFile::setParameters");
    FragmentFormatIdToFragmentId::setParameters(parameters);
    const auto configure = [&](std::string_view key, auto setter) {
        VEmOString value;
        const bool given = getParameters()->getStringVariable(key, value);
        if (given) {
            (this->*setter)(value);
        }
        return given;
    };

    if (!configure(XML_PARAM_BASE_DIRECTORY, &FormatIdToFragmentIdFile::setFragmentBaseDirectory)) {
        PRINT_ERROR("Basisverzeichnis nicht gesetzt (%s)", XML_PARAM_BASE_DIRECTORY);
    }
    if (!configure(XML_PARAM_FILENAME_PREFIX, &FormatIdToFragmentIdFile::setFragmentFilenamePrefix)) {
        PRINT_INFO("Dateinamenpraefix nicht gesetzt (%s)", XML_PARAM_FILENAME_PREFIX);
    }
    if (!configure(XML_PARAM_FILENAME_SUFFIX, &FormatIdToFragmentIdFile::setFragmentFilenameSuffix)) {
        PRINT_INFO("Dateinamensuffix nicht gesetzt (%s)", XML_PARAM_FILENAME_SUFFIX);
    }
    if (!configure(XML_PARAM_FILENAME_ROOT_FRAGMENT, &FormatIdToFragmentIdFile::setRootFragmentName)) {
        PRINT_ERROR("Name des Root-Fragments nicht gesetzt (%s)", XML_PARAM_FILENAME_ROOT_FRAGMENT);
    }
    if (!configure(XML_PARAM_UNKNOWN_FORMAT_ID, &FormatIdToFragmentIdFile::setFragmentForMissingFormatId)) {
        PRINT_INFO("Bei nicht gegebener Format-Id wird \"%s\" als Format-Id benutzt", fragmentForMissingFormatId_);
    }
}

bool FormatIdToFragmentIdFile::formatIdToFragmentId(std::string_view formatId,
                                                    BaseIntrusivePtr<const FragmentId>& id) const {
    VEmOString filename;
    if (!createFragmentFilename(formatId, filename)) {
        return false;
    }
    id = makeIntrusive<FragmentIdFile>(formatId, filename);
    return true;
}

bool FormatIdToFragmentIdFile::getRootFragmentId(std::string_view formatId,
                                                 BaseIntrusivePtr<const FragmentId>& id) const {
    id = makeIntrusive<FragmentIdFile>(formatId, rootFragmentFilename_);
    return true;
}

void FormatIdToFragmentIdFile::setNamePart(VEmOString& part, std::string_view value) {
    part = value;
    filenameStem_ = vemo::util::transformPath(fragmentBaseDirectory_ + fragmentFilenamePrefix_);
    rootFragmentFilename_ = vemo::util::transformPath(filenameStem_ + rootFragmentName_ + fragmentFilenameSuffix_);
}

bool FormatIdToFragmentIdFile::createFragmentFilename(std::string_view formatId, VEmOString& filename) const {
    if (!staysInDirectory(formatId)) {
        return false;
    }
    filename = filenameStem_;
    filename.append(formatId.empty() ? fragmentForMissingFormatId_ : formatId).append(fragmentFilenameSuffix_);
    return true;
}

}  // namespace vemo::print::output::assembled::reader
