/*
 * Numbers a snippet before letting it use the notes that the snippets of one text share, so its id
 * is set when commands pair up.
 */
#include "print/output/assembled/interpreter/FragmentSourceInterpreter.h"

#include "print/util/Log.h"

namespace vemo::print::output::assembled::interpreter {

void FragmentSourceInterpreter::postprocessSnippet(snippet::FragmentSnippet& snippet) {
    PRINT_TRACE("FragmentSourceInterpreter::postprocessSnippet");
    snippet.setSnippetId(createSnippetId());
    snippet.postProcessInterpretation(interpreterMap_);
}

}  // namespace vemo::print::output::assembled::interpreter
