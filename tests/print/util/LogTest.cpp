#include <stdexcept>

#include <gmock/gmock.h>

#include "print/util/Log.h"
#include "print/util/PrintException.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::ThrowsMessage;

TEST(Log, ALineThatIsSwitchedOffEvaluatesNothing) {
    const LogCapture log;
    int evaluated = 0;
    PRINT_INFO("%d", ++evaluated);
    PRINT_FATAL("Für %d - Abbruch", ++evaluated);
    EXPECT_THAT(log.errors(), ElementsAre("Für 1 - Abbruch"));
    EXPECT_EQ(evaluated, 1);
}

TEST(Log, ALineNamesItsFileWithoutFolders) {
    EXPECT_EQ(PrintUtil_getLogString("FATAL", "a/b\\File.cpp", 173, "text"), "File.cpp:173 - text");
}

TEST(Log, ATraceEndsOnlyWhenItsOperationDoes) {
    const LogCapture log(LogCapture::Level::DEBUG);
    { PRINT_TRACE("done"); }
    {
        PRINT_TRACE("givenUp");
        PRINT_TRACE_OMIT_END();
    }
    try {
        PRINT_TRACE("thrown");
        PRINT_FATAL_THROW(IllegalStateException, "kaputt");
    } catch (const IllegalStateException&) {
    }
    EXPECT_THAT(log.messages(), ElementsAre("begin done", "end done", "begin givenUp", "begin thrown", "kaputt"));
}

TEST(PrintException, TellsWhereAndWhy) {
    EXPECT_THAT([] { PRINT_THROW_NESTED(IncorrectXMLException, std::runtime_error("innen"), "id=%s", "x"); },
                ThrowsMessage<PrintException>(
                    MatchesRegex("Exception in: LogTest.cpp:[0-9]+, Grund: id=x ---- Inner Exception: innen")));
}

}  // namespace
