/*
 * Compares and prints keys, treating unset parts differently in each.
 */
#include "host/ruduzaziz/FeldSchluessel.h"

#include "host/vemoutil/FormattedString.h"

// Sub-areas -1 and 0 are equal here, as the getter gives 0 for both.
bool FeldSchluessel::equals(const FeldSchluessel& other) const {
    return lfdNrVordruck_ == other.lfdNrVordruck_ && mzi_ == other.mzi_ && feldkennung_ == other.feldkennung_ &&
           getUntersachbereich() == other.getUntersachbereich();
}

// Prints an unset form or MZI as 1, so unequal keys can look alike.
VEmOString FeldSchluessel::toString() const {
    return vemo::util::formatString("%s (Vordruck %u, MZI %u, Untersachbereich %d)", feldkennung_, getLfdNrVordruck(),
                                    getMzi(), getUntersachbereich());
}
