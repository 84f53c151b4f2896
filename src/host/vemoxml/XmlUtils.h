// The encoding of XML documents, for the encodings that contain ASCII: UTF-8, ISO-8859-15 and their like.
#pragma once

#include "host/vemoutil/VEmOString.h"

class XmlUtils {
public:
    /// The encoding that the XML declaration names, if it names one.
    static VEmOString getDeclaredEncoding(std::string_view text, std::string_view otherwise);

    /// The same document in the target encoding, with a declaration that says so. `sourceEncoding` holds over what
    /// the text declares, but not over a UTF-8 byte order mark. A character that the target lacks becomes "?".
    /// Throws VemoException for an unknown encoding, and for bytes that are no text of the source encoding, naming
    /// their line.
    static VEmOString convertXmlEncoding(std::string_view targetEncoding, std::string_view text,
                                         std::string_view sourceEncoding);
};
