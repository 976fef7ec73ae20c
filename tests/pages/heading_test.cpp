#include "pages/heading.h"

#include <gtest/gtest.h>

#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

using testing_support::PageStage;
using testing_support::RowText;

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
    pages::ShowPageHeading(stage.run, c.heading);
    const auto name = c.heading.utf8();
    EXPECT_EQ(RowText(stage.screen(), 1), "") << name;
    EXPECT_EQ(RowText(stage.screen(), 2), c.top) << name;
    EXPECT_EQ(RowText(stage.screen(), 3), c.middle) << name;
    EXPECT_EQ(RowText(stage.screen(), 4), c.bottom) << name;
    for (int row = 5; row <= 25; ++row)
      EXPECT_EQ(RowText(stage.screen(), row), "") << name << ", row " << row;
    EXPECT_EQ(stage.screen().cursor_column(), 1) << name;
    EXPECT_EQ(stage.screen().cursor_row(), 7) << name;
  }
}

}  // namespace
