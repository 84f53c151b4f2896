#pragma once

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/PdfDocument.h"
#include "support/RandomFlow.h"

/// Each document is the flow of one of `flows`, in that order. Lists, one line each, where the printout differs from
/// what the page descriptions ask: what is lost or garbled, the flow over a fixed element or outside the area that
/// fixed elements and margins leave it, an element outside the room that the flow kept for it, children of one
/// container over each other, a page number that is not of its page and the final count, a page without ink or without
/// flow, a fixed element missing from a page of its range, and each line of the log but one ERROR for each element that
/// no page holds and for each fixed element of a document of fixed elements alone that stands on none of its pages.
std::vector<std::string> findFaults(const PdfDocument& pdf, const std::vector<RandomFlow>& flows,
                                    const LogCapture& log);
