#include "print/output/assembled/interpreter/FragmentSourceInterpreter.h"

#include "print/util/Log.h"

namespace vemo::print::output::assembled::interpreter {

void FragmentSourceInterpreter::postprocessSnippet(snippet::FragmentSnippet& snippet,
                                                   snippet::InterpreterMap& interpreterMap) {
    PRINT_TRACE("FragmentSourceInterpreter::postprocessSnippet");
    snippet.setSnippetId(createSnippetId());
    snippet.postProcessInterpretation(interpreterMap);
}

}  // namespace vemo::print::output::assembled::interpreter
