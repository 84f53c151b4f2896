#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/druck/DruckFile.h"
#include "support/LogCapture.h"
#include "support/PdfDocument.h"
#include "support/RandomFlow.h"

/// Each document is the flow of one of `flows`, in that order. Reads the ink that the PDF holds, words beyond the paper
/// too, and lists, one line each, where it differs from what the page descriptions ask: a word or stroke lost, garbled
/// or split; flow ink on the ink of a fixed element (a frame covers what it frames; watermarks may be covered), off the
/// paper, or outside the content area where the element's own x and width put it inside; an element that reaches into
/// the room of the next; children of one container over each other; a page number that is not its page or the final
/// count; an element that asks for a page of its own sharing it with ink before it; a page without ink, or without flow
/// where what begins the next page with flow fits a band that its fixed ink leaves, or after the flow where no fixed
/// element counted from the end stands there that is not on the flow's last page (findCountFaults judges whether a
/// count holds with fewer pages); a fixed element missing from a page
/// of its range or standing outside it; and any line of the log but ERRORs. It needs one ERROR for each element higher
/// than the content area and for each fixed element of a document of fixed elements alone that stands on none of its
/// pages, and allows one for an element that fits no band of any page and for each fault that it lists, and the one
/// that says that no page count holds where fixed elements stand on pages counted from the end ("l", "v", "1-v"); each
/// document is judged by the ERRORs that name it, and an ERROR that names a page must name a page of that document
/// where one is called for. Whatever the layout does with an element that fits no band of any page is no
/// fault, as long as nothing of it is lost or off the paper. Words are taken for the ink of their glyphs, so that a
/// flow may come as close to a word as it does to its baseline.
std::vector<std::string> findFaults(const PdfDocument& pdf, const std::vector<RandomFlow>& flows,
                                    const LogCapture& log);

/// Where fixed elements stand on pages counted from the end ("l", "v", "1-v"), each such document of `flows` in `pdf`
/// takes the smallest page count that holds, by brute force: for a count n, the same document with those ranges
/// written out for n depends on no count, and n holds where `print` gives it n pages and every word of the flow that
/// the document shows in `pdf`. Where none holds up to one more than twice the pages that it has in `pdf`, the log says
/// that no page count holds for it, and only there. Lists, one line each, where a document differs.
std::vector<std::string> findCountFaults(const PdfDocument& pdf, const std::vector<RandomFlow>& flows,
                                         const LogCapture& log, const std::function<std::string(DruckFile&)>& print);

/// Whether the log says that no page count holds for the document of that name.
bool saysNoCountHolds(const LogCapture& log, const std::string& document);
