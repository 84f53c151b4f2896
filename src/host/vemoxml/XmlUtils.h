// The encoding of XML documents, for the encodings that contain ASCII: UTF-8, ISO-8859-15 and their like.
#pragma once

#include <cstddef>
#include <vector>

#include "host/vemoutil/VEmOString.h"

class XmlUtils {
public:
    /// The encoding that the XML declaration names, if it names one.
    static VEmOString getDeclaredEncoding(std::string_view text, std::string_view otherwise);

    /// The same document in the target encoding, with a declaration that says so. `sourceEncoding` holds over what
    /// the text declares, but not over a UTF-8 byte order mark, nor over the first bytes of a document in UTF-16 or
    /// UTF-32, as XML tells them. A character that the target lacks becomes "?", and its line, counted from 1, is
    /// appended to `lossyLines` if given, once for each line. Throws VemoException for an unknown encoding, and for
    /// bytes that are no text of the source encoding, naming their line.
    static VEmOString convertXmlEncoding(std::string_view targetEncoding, std::string_view text,
                                         std::string_view sourceEncoding,
                                         std::vector<std::size_t>* lossyLines = nullptr);

    /// Whether the encoding writes a character in one byte, as ISO-8859-15 and windows-1252 do, where a text written
    /// in UTF-8 would still be read.
    static bool isSingleByteEncoding(std::string_view encoding);
};
