#include "reading/json.h"

#include <gtest/gtest.h>

#include <string>

#include "reading/typed_entry.h"

namespace {

// The JSON's strings carry the stored name and date exactly, escaped where JSON needs it.
TEST(Json, NameAndDateEscaped) {
  const std::string json = reading::Json(reading::WorkOut(R"(O"NEIL \ Ñ)", "1/1/60"));
  EXPECT_NE(json.find(R"("nombre": "O\"NEIL \\ Ñ",)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("fecha": "1/1/60\r\n\r\n",)"), std::string::npos) << json;
}

// A number with no interpretation text has null; an empty list stays on its line.
TEST(Json, NoTextIsNullAndNoValueIsAnEmptyList) {
  const std::string json = reading::Json(reading::WorkOut("juan perez", "25/12/60"));
  EXPECT_NE(json.find(R"("temperamento": {"numero": 0, "texto": null},)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("destino": {"numero": -12, "texto": null},)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("presentes": [],)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("casillas": [[null, null, null], [null, null, null], [null, null, null]])"),
            std::string::npos)
      << json;
}

}  // namespace
