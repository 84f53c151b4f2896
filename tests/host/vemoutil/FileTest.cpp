/*
 * Checks path handling, file reading and two byte buffers, with a TempDir for the files whose
 * content matters. Memory and file buffer run through one sequence of calls on their common
 * interface VEmOBuffer and must answer alike; afterwards the file itself is read back.
 */
#include <gtest/gtest.h>

#include "host/vemoutil/FileUtil.h"
#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/VEmOFileBuffer.h"
#include "host/vemoutil/VEmOMemoryBuffer.h"
#include "host/vemoutil/VemoException.h"
#include "support/TempDir.h"

using namespace vemo::util;

namespace {

const unsigned char* bytes(const char* text) {
    return reinterpret_cast<const unsigned char*>(text);
}

std::string readRest(VEmOBuffer& buffer) {
    std::string text;
    // read returns 0 to 255, or a negative value at the end; narrowed to char, 0xFF could pass for
    // the end.
    for (int byte; (byte = buffer.read()) >= 0;) {
        text += static_cast<char>(byte);
    }
    return text;
}

TEST(FileUtil, TakesPathsApart) {
    // The last dot of the last path part starts the extension. A path without a directory gives
    // ".", one in the root an empty directory.
    const std::array<const char*, 4> cases[] = {
        {"a/b.c.xml", "a", "b.c", "xml"},
        {"a.d\\name", "a.d", "name", ""},
        {"name.xml", ".", "name", "xml"},
        {"/name.xml", "", "name", "xml"},
    };
    for (const auto& [path, directory, baseName, extension] : cases) {
        std::array<VEmOString, 3> parts;
        extractPathFilenameExtention(path, parts[0], parts[1], parts[2]);
        EXPECT_EQ(parts, (std::array<VEmOString, 3>{directory, baseName, extension}));
    }
    EXPECT_EQ(transformPath("a\\b/c\\"), "a/b/c/");
}

TEST(FileUtil, ReadsWholeFilesAndLines) {
    const TempDir folder;
    // The length 5 keeps the NUL and the z, which a plain literal would lose.
    const std::string content = std::string(40000, 'x') + std::string("\r\n\n\0z", 5);
    const std::string path = folder.write("file", content);

    VEmOString text;
    EXPECT_EQ(readBinaryFromFile(path, text), 40005);
    EXPECT_EQ(text, content);
    std::vector<VEmOString> lines;
    EXPECT_TRUE(readStringFromFile(path, lines));
    EXPECT_EQ(lines, (std::vector<VEmOString>{std::string(40000, 'x'), "", {"\0z", 2}}));

    // Failure is -1 and leaves the text as it was; an empty file is a success with 0.
    EXPECT_EQ(readBinaryFromFile(folder.path("missing"), text), -1);
    EXPECT_EQ(readBinaryFromFile(folder.path(), text), -1);
    EXPECT_EQ(text, content);
    EXPECT_EQ(readBinaryFromFile(folder.write("empty", ""), text), 0);
}

TEST(FileUtil, FindsAFileByItsLatin9Name) {
    const TempDir folder;
    const std::string path = folder.write("sub/Überschrift", "x");
    EXPECT_TRUE(fileExists(path));
    // The name is given in Latin-9 and with backslashes, though the file was created from a UTF-8
    // name.
    EXPECT_TRUE(deleteFile(folder.path() + "\\sub\\Überschrift"_latin9));
    EXPECT_FALSE(fileExists(path));
    EXPECT_FALSE(deleteFile(folder.path("sub")));
}

TEST(VEmOBuffer, MemoryAndFileBehaveAlike) {
    const TempDir folder;
    VEmOMemoryBuffer memory;
    VEmOFileBuffer file(folder.write("file", "what was there before"), 1);
    for (VEmOBuffer* buffer : std::initializer_list<VEmOBuffer*>{&memory, &file}) {
        // Offset 1 and length 3 pick "bc\xFF" out of the four bytes.
        EXPECT_EQ(buffer->write(bytes("abc\xFF"), 1, 3), 3U);
        EXPECT_EQ(buffer->read(), 'b');
        EXPECT_EQ(buffer->available(), 2U);
        EXPECT_EQ(readRest(*buffer), "c\xFF");

        buffer->assign(bytes("de"), 2);
        buffer->write(bytes("f"), 0, 1);
        // Closing stops writes but neither reading nor size, and the file on disk must be complete
        // without waiting for the destructor.
        buffer->close();
        EXPECT_EQ(buffer->getStatus(), VEmOBuffer::STATUS_CLOSED);
        EXPECT_EQ(buffer->write(bytes("g"), 0, 1), 0U);
        EXPECT_EQ(buffer->size(), 3U);
        EXPECT_EQ(readRest(*buffer), "def");
    }
    EXPECT_EQ(folder.read("file"), "def");
}

TEST(VEmOBuffer, AFileThatCannotBeWrittenIsAFailure) {
    for (const char* path : {"/dev/full", "/no/such/folder/file"}) {
        VEmOFileBuffer buffer(path, 1);
        buffer.write(bytes("a"), 0, 1);
        // Opening /dev/full succeeds and only writing to it fails, so the flush is needed to bring
        // the failure out.
        buffer.flush();
        EXPECT_EQ(buffer.getStatus(), VEmOBuffer::STATUS_FAILED) << path;
        EXPECT_THROW(buffer.assign(bytes("a"), 1), vemo::exception::VemoException) << path;
    }
}

}  // namespace
