/*
 * Runs the conditions that choose a print template against a small set of variables and checks
 * both their answer and what they log. The fixture pushes one context with three texts and one
 * integer. Each question goes to a newly made condition, so whatever one remembers between
 * questions has to lie in the state, which lasts for the whole test. A test that pushes or pops
 * contexts, or takes a lock, therefore changes what its later questions see.
 */
#include <gmock/gmock.h>

#include "print/formatting/FormatEngineState.h"
#include "print/formatting/finder/expressions/Bedingung_arithmetisch.h"
#include "print/formatting/finder/expressions/Bedingung_einmaligWahr.h"
#include "print/formatting/finder/expressions/Bedingung_istGesetzt.h"
#include "print/formatting/finder/expressions/Bedingung_variablenWert.h"
#include "print/util/PrintException.h"
#include "support/LogCapture.h"

using namespace testing;
using namespace vemo::print::formatting::finder::expressions;

namespace {

class Conditions : public Test {
protected:
    using Parameters = Bedingung_istGesetzt::Parameters;

    // One row of a table. An empty error means that nothing may be logged, not that the message
    // does not matter.
    struct Case {
        Parameters parameters;
        bool holds;
        std::string error{};
    };

    // "leer" is set but empty, which tells an empty variable from a missing one such as "fehlt".
    // "zahl" is the one variable that holds an integer, for the conditions that read texts only.
    Conditions() {
        const auto root = state.newAndPushContext("root", false);
        root->setStringVariable("leer", "");
        root->setStringVariable("buchstabe", "x");
        root->setStringVariable("sieben", "7");
        root->setIntVariable("zahl", 7);
    }

    template <class Condition>
    bool holds(const Parameters& parameters) {
        Condition condition;
        condition.setParameters(parameters);
        return condition.evaluate(state.getFormatState(), nullptr);
    }

    template <class Condition>
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(PrintToString(c.parameters));
            // Messages of the row before would otherwise count against this one.
            log.clear();
            EXPECT_EQ(holds<Condition>(c.parameters), c.holds);
            if (c.error.empty()) {
                EXPECT_THAT(log.messages(), IsEmpty());
            } else {
                // ElementsAre with one matcher also demands that there is exactly one message.
                EXPECT_THAT(log.messages(), ElementsAre(HasSubstr(c.error)));
            }
        }
    }

    static Parameters comparison(const char* a, const char* operation, const char* b) {
        return {{"wert1", a}, {"operation", operation}, {"wert2", b}};
    }

    // Asking takes the lock: the first question in a scope gets true, the next one false.
    bool lock(const char* scope) {
        return holds<Bedingung_einmaligWahr>({{"sperrVariable", "sperre"}, {"sperrBereich", scope}});
    }

    /// Asks for the lock twice in each of two sibling contexts, below each of two parents.
    std::string lockPattern(const char* scope) {
        // Gets eight characters, two for each child. A lock kept in the child gives "y-" four
        // times, one kept in the parent gives "y---" twice, and one kept for good gives a single
        // "y".
        std::string pattern;
        for (int parent = 0; parent < 2; ++parent) {
            state.newAndPushContext("parent", true);
            for (int child = 0; child < 2; ++child) {
                state.newAndPushContext("child", true);
                pattern += lock(scope) ? 'y' : '-';
                pattern += lock(scope) ? 'y' : '-';
                // Drops the child's variables, and with them a lock that was taken there.
                state.popContext();
            }
            state.popContext();
        }
        return pattern;
    }

    LogCapture log;
    FormatEngineState state{"10"};
};

}  // namespace

TEST_F(Conditions, IstGesetztAcceptsAnyKindAndValue) {
    check<Bedingung_istGesetzt>({
        {{{"varname", "leer"}}, true},
        {{{"varname", "zahl"}}, true},
        {{{"varname", "fehlt"}}, false},
        {{}, false, "Attribut >varname< ist nicht gesetzt!"},
    });
}

// Negation turns round a failure as well: the missing variable gives false, and true with "ja",
// with the same message in both rows. "jA" negates too, while "true" does not count as a yes and
// leaves the answer as it is.
TEST_F(Conditions, VariablenWertComparesExactlyAndNegatesFailuresToo) {
    check<Bedingung_variablenWert>({
        {{{"varname", "buchstabe"}, {"varstringwert", "x"}}, true},
        {{{"varname", "leer"}, {"varstringwert", ""}}, true},
        {{{"varname", "buchstabe"}, {"varstringwert", "X"}}, false},
        {{{"varname", "buchstabe"}, {"varstringwert", "X"}, {"negiert", "jA"}}, true},
        {{{"varname", "buchstabe"}, {"varstringwert", "x"}, {"negiert", "ja"}}, false},
        {{{"varname", "buchstabe"}, {"varstringwert", "x"}, {"negiert", "true"}}, true},
        {{{"varname", "fehlt"}, {"varstringwert", ""}}, false, "Variable >fehlt< nicht gefunden"},
        {{{"varname", "fehlt"}, {"varstringwert", ""}, {"negiert", "ja"}}, true, "Variable >fehlt< nicht gefunden"},
        {{{"varname", "buchstabe"}, {"negiert", "ja"}}, true, ">varname< ODER >varstringwert<"},
    });
    // An integer is not converted for the comparison, although its digits are the same.
    EXPECT_THROW(holds<Bedingung_variablenWert>({{"varname", "zahl"}, {"varstringwert", "7"}}),
                 IllegalArgumentException);
}

// "07" equals 7 because numbers are compared, not texts. Both 3000000000 and 4000000000 are beyond
// 32 signed bits, so a conversion that stopped at the largest value would call them equal. A text
// that is no number makes the condition false even for UNGLEICH.
TEST_F(Conditions, ArithmetischComparesNumbers) {
    check<Bedingung_arithmetisch>({
        {comparison("10", "groesser", "9"), true},
        {comparison("9", "GROESSER", "9"), false},
        {comparison("-1", "KLEINER", "1"), true},
        {comparison("1", "KLEINER", "1"), false},
        {comparison("${sieben}", "GLEICH", "07"), true},
        {comparison("7", "UNGLEICH", "${sieben}"), false},
        {comparison("3000000000", "UNGLEICH", "4000000000"), true},
        {comparison("2", "LINKS", "1"), true},  // the keywords are one table, and this one has the value of GROESSER
        {comparison("2", "RECHTSUNTEN", "1"), false, "Nicht unterstützte Operation erhalten: RECHTSUNTEN"},
        {comparison("2", "mehr", "1"), false, "Nicht unterstützte Operation erhalten: mehr"},
        {comparison("wort", "UNGLEICH", "auch"), false, "'wert1' hat keinen numerischen Wert: wort"},
        {comparison("1", "UNGLEICH", "${fehlt}"), false, "Fehler beim Aufloesen von Variablen in \"${fehlt}\""},
        {{{"operation", "GLEICH"}, {"wert1", "0"}}, false, "'wert2' konnte nicht gefunden werden"},
        {{{"wert1", "0"}, {"wert2", "0"}}, false, "Keine Operation"},
    });
    EXPECT_THROW(holds<Bedingung_arithmetisch>(comparison("${zahl}", "GLEICH", "7")), IllegalArgumentException);
}

TEST_F(Conditions, EinmaligWahrHoldsOnceInItsScope) {
    EXPECT_EQ(lockPattern("lokal"), "y-y-y-y-");
    EXPECT_EQ(lockPattern("Vater"), "y---y---");
    EXPECT_EQ(lockPattern("GLOBAL"), "y-------");
    // "sperre" is still taken by the GLOBAL pattern above, so these rows depend on the lines
    // before them. "leer" counts as taken because the variable exists, whatever its value. The
    // root context has no parent to keep a lock in, hence the message for VATER. Without the name
    // of a lock the condition holds every time.
    check<Bedingung_einmaligWahr>({
        {{{"sperrVariable", "sperre"}}, false},
        {{{"sperrVariable", "leer"}}, false},
        {{{"sperrVariable", "sperre"}, {"sperrBereich", "local"}}, false, "Ungueltiger Wert [LOCAL]"},
        {{{"sperrVariable", "neu"}, {"sperrBereich", "VATER"}}, false, "Keinen Zugriff auf den Variablenspeicher"},
        {{}, true},
        {{}, true},
    });
}

TEST_F(Conditions, DoNotHoldWithoutAContext) {
    // Takes away the only context. Here "negiert" does not turn the failure into true, unlike for
    // a missing variable.
    state.popContext();
    check<Bedingung_istGesetzt>({{{{"varname", "leer"}}, false, "Keinen Zugriff auf lokalen"}});
    check<Bedingung_variablenWert>({{{{"negiert", "ja"}}, false, "Keinen Zugriff auf lokalen"}});
    check<Bedingung_arithmetisch>({{comparison("1", "GLEICH", "1"), false}});
}
