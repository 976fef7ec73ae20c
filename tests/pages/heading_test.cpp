/*
 * Compares the boxed headings of the report with the exact rows they must produce. Each table
 * entry is drawn by ShowPageHeading on a new stage, and the whole screen has to match, so stray
 * output outside the box fails as well.
 */
#include "pages/heading.h"

#include <gtest/gtest.h>

#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

using testing_support::PageStage;

// The box grows with the heading: two blanks on both sides of the text make the bar columns + 4
// long. LO QUE ES EN REALIDAD has 21 columns, so a bar of 25 runs between corners at columns 3 and
// 29. A change to a heading's length needs all three lines redrawn.
struct Case {
  cp437::Text heading;
  std::string_view top, middle, bottom;
};

// Every heading of the report, with the lines its box must have.
constexpr Case kCases[] = {
    {"ANALISIS DEL TEMPERAMENTO Y SORPRESAS BUENAS O MALAS EN LA VIDA",
     "  ╔═══════════════════════════════════════════════════════════════════╗",
     "  ║  ANALISIS DEL TEMPERAMENTO Y SORPRESAS BUENAS O MALAS EN LA VIDA  ║",
     "  ╚═══════════════════════════════════════════════════════════════════╝"},
    {"ANALISIS DE QUE NOS DEPARA EL DESTINO", "  ╔═════════════════════════════════════════╗",
     "  ║  ANALISIS DE QUE NOS DEPARA EL DESTINO  ║", "  ╚═════════════════════════════════════════╝"},
    {"ACABADO DE ANALISIS DE LA PERSONA", "  ╔═════════════════════════════════════╗",
     "  ║  ACABADO DE ANALISIS DE LA PERSONA  ║", "  ╚═════════════════════════════════════╝"},
    {"LO QUE PARECE ANTE LOS DEMAS", "  ╔════════════════════════════════╗",
     "  ║  LO QUE PARECE ANTE LOS DEMAS  ║", "  ╚════════════════════════════════╝"},
    {"LO QUE ES EN REALIDAD", "  ╔═════════════════════════╗", "  ║  LO QUE ES EN REALIDAD  ║",
     "  ╚═════════════════════════╝"},
    {"CUALIDADES QUE SE POSEEN", "  ╔════════════════════════════╗", "  ║  CUALIDADES QUE SE POSEEN  ║",
     "  ╚════════════════════════════╝"},
    {"CUALIDADES QUE NO SE POSEEN", "  ╔═══════════════════════════════╗",
     "  ║  CUALIDADES QUE NO SE POSEEN  ║", "  ╚═══════════════════════════════╝"},
    {"FRACASOS QUE HA HABIDO O HABRA EN LA VIDA", "  ╔═════════════════════════════════════════════╗",
     "  ║  FRACASOS QUE HA HABIDO O HABRA EN LA VIDA  ║",
     "  ╚═════════════════════════════════════════════╝"},
    {"CUADRADO DE MAGICO SATURNO", "  ╔══════════════════════════════╗", "  ║  CUADRADO DE MAGICO SATURNO  ║",
     "  ╚══════════════════════════════╝"},
};

TEST(ShowPageHeading, EveryHeadingBoxOnRows2To4WithTheCursorAtRow7) {
  for (const Case& c : kCases) {
    PageStage stage;
    pages::ShowPageHeading(stage.console, c.heading);
    // The braces start with every row blank, and index 1 is screen row 2. Rows 5 and 6 must
    // therefore stay empty, as the gap between the box and the cursor.
    testing_support::Rows rows{};
    rows[1] = c.top;
    rows[2] = c.middle;
    rows[3] = c.bottom;
    EXPECT_TRUE(testing_support::ScreenIs(stage.screen(), rows, testing_support::Cursor{1, 7}))
        << c.heading.utf8();
  }
}

}  // namespace
