/*
 * Holds the Spanish text for each key number and finds it by that number. A text is an array of
 * ready-made screen lines; kTexts pairs a number with a view of its array, NumberTextLines
 * searches that table, and ShowNumberText writes the result from the cursor. The analysis and
 * qualities pages start a text on row 10, so it has rows 10 to 24 before the bottom edge of the
 * frame. The four blanks that open each line keep column 1 free for the frame's left side, drawn
 * afterwards.
 */
#include "pages/number_texts.h"

#include <array>

#include "pages/lines.h"

namespace pages {
namespace {

// Full lines are justified by hand to 76 columns (75 in the text of 2) by doubling blanks and
// hyphenating at the line end; the last line of each text is shorter and carries its polarity.
constexpr std::array<cp437::Text, 2> kOne = {
    "    Persona enérgica y trepadora. Suerte en todo, deseo de destacar.",
    "    El uno se considera el centro del Universo. Número Positivo.",
};

// An escaped quote takes two characters here but one column on screen, so the first line is 75
// columns wide although it looks longer.
constexpr std::array<cp437::Text, 4> kTwo = {
    "    Pasividad, es la sintesis del \"flector non fragor\" (me  doblo, pero  no",
    "    me rompo). Es la fatalidad negativa, hecha de momentos duros a los  que",
    "    no se puede resistir. Docilidad excesiva y tendencia a la  autodestruc-",
    "    ción. Número Negativo.",
};

// A word split at a line end, such as ener- and gías, ties its two lines together: keep their
// order and breaks.
constexpr std::array<cp437::Text, 5> kThree = {
    "    Brillo, éxito y ductilidad; quien lo posee, tiende a derrochar sus ener-",
    "    gías en demasiadas cosas y se  arriesga a verlo todo naufragar  después.",
    "    Pero algunos tienen  suerte y  están llamados  a cosechar  todo tipo  de",
    "    logros. Es un temperamento comercial y  hábil, amante de la riqueza  que",
    "    conquistará luego. Número Positivo.",
};

// The text refers to the birth date number as a separate one, yet the same lines also appear when
// the destiny number itself is 4.
constexpr std::array<cp437::Text, 7> kFour = {
    "    La influencia de este número es nefasta, dos mas dos, la destrucción por",
    "    excelencia. El destino es  cruel con los cuatro,  que estropean todo  lo",
    "    que tocan; muchos cuatros en el nombre significan muchos obstáculos  que",
    "    superar. Esta  negatividad puede  suavizarse algo  con el  número de  la",
    "    fecha de nacimiento, llamado  también lineal o  del destino, cuando  ese",
    "    número es positivo; en caso contrario, lo único que hace es confirmar su",
    "    negatividad. Número Negativo.",
};

// The remark about many fives is fixed text: it appears whatever DigitCount[5] holds.
constexpr std::array<cp437::Text, 7> kFive = {
    "    Sexo, amor, inestabilidad nerviosa, el cinco es una persona hipertensa y",
    "    difícil, de decisiones imprevisibles. En el amor es dada a las aventuras",
    "    y a las uniones clandestinas, y miente con gran facilidad. En el trabajo",
    "    se encamina hacia el éxito repentino en la publicidad y en el mundo  del",
    "    espectáculo. Suele estar en el centro  de escándalos y alcanza una  fama",
    "    no deseada.  Tener  muchos cincos  en  el  nombre es  un  síntoma  claro",
    "    de agotamientos repetidos. Número Positivo.",
};

constexpr std::array<cp437::Text, 4> kSix = {
    "    Temperamento dificil, callado y terco, persona trabajadora  sin  limite,",
    "    que labra su  carrera entre sufrimientos  y envidias y  llega a la  meta",
    "    gracias a  su  propia  capacidad.  El  seis ama  el  hogar  y  la  casa,",
    "    es una persona doméstica y, a menudo, aburrida. Número Negativo.",
};

constexpr std::array<cp437::Text, 5> kSeven = {
    "    Quien posee el siete es una persona dada al espiritismo, inclinada hacia",
    "    el estudio de lo oculto; sin embargo, es un individuo muy introvertido y",
    "    triste, encerrado en su \"turris eburnea\",  desde donde mira el mundo  de",
    "    lejos, un  tipo  leopardiano. Es  una  persona deprimida  que  se  aísla",
    "    y de algun modo, consigue deprimir. Número Negativo.",
};

constexpr std::array<cp437::Text, 6> kEight = {
    "    Simbolo de la fuerza, poseerlo supone ser impulsivo y pendenciero, estar",
    "    fuertemente inclinado hacia  la propia realización  y luchar con  dureza",
    "    por ella. Puede vencer  o perderlo todo sin  remedio, según los  números",
    "    que lo  rodean.  Muchos  ochos  indican un  porte  marcial  y  una  gran",
    "    obstinación. El ocho es también el símbolo del cambio brusco y  repenti-",
    "    no. Número Negativo.",
};

constexpr std::array<cp437::Text, 5> kNine = {
    "    La persona que posee este número se inclina hacia metas  superiores,  es",
    "    un alma generosa  que sacrifica la  vida entera  a sus ideales  y a  las",
    "    personas que tiene al lado. Recorre un  camino duro, hecho de amor y  de",
    "    fe, y quienes viven junto a un nueve salen ganando mucho con ello. Tener",
    "    muchos nueves significa sacrificios y problemas. Número Positivo.",
};

// Reached from the analysis pages only, since the qualities pages ask for 1 to 9. A total of 29
// leads here: 2 + 9 = 11, which ReduceNumber does not reduce further.
constexpr std::array<cp437::Text, 5> kEleven = {
    "    Es un nueve a un nivel elevadísimo, es el misionero, el patriota, el que",
    "    entrega la vida entera al bien común. Es maravilloso para quienes  están",
    "    en contacto con él, aunque no tanto para el propio once, que se pasa  la",
    "    vida sondeando a  fondo el espíritu  de los demás,  siempre en busca  de",
    "    nuevas tareas. Número Positivo.",
};

// The longest text, nine lines on rows 10 to 18. A total of 22 leads here, as ReduceNumber returns
// it unchanged.
constexpr std::array<cp437::Text, 9> kTwentyTwo = {
    "    Sabio entre los sabios, el que posee el veintidos tiene  una  mente  que",
    "    trabaja en  el nivel  más alto  y  que puede  alcanzar las  cumbres  más",
    "    elevadas o seguir los caminos más aberrantes, según lo decida únicamente",
    "    su voluntad. Cuando  persevera, los resultados  están asegurados; de  lo",
    "    contrario, le esperan graves conflictos.  Su poder oculto es un  caballo",
    "    salvaje que ni siquiera él mismo es capaz de domar, y solo la meditación",
    "    y la  elevación del  espíritu le  darán la  perfección armoniosa  de  su",
    "    existencia. Además, el veintidós no  debe rechazar nunca al sabio  entre",
    "    los sabios, le traería mala suerte. Número Positivo.",
};

// The lines member only views one of the arrays above; they are static, so the spans handed out
// stay valid for the whole run.
struct NumberText {
  int number;
  std::span<const cp437::Text> lines;
};

// Looked up by equality only: 11 and 22 have their own texts and no number is reduced or ranged.
constexpr std::array<NumberText, 11> kTexts = {{
    {1, kOne},
    {2, kTwo},
    {3, kThree},
    {4, kFour},
    {5, kFive},
    {6, kSix},
    {7, kSeven},
    {8, kEight},
    {9, kNine},
    {11, kEleven},
    {22, kTwentyTwo},
}};

}  // namespace

// Compares numbers one by one, so an entry's index means nothing: 11 sits at index 9.
std::span<const cp437::Text> NumberTextLines(int n) {
  for (const NumberText& text : kTexts)
    if (text.number == n) return text.lines;
  // 0 and 10 end here: a name without letter values totals 0, and a total of 199 gives 1 + 9 + 9 =
  // 19, then 1 + 9 = 10.
  return {};
}

// For a number without a text nothing is written, and the page shows only its heading and number.
void ShowNumberText(console::Console& console, int n) { WriteParagraph(console, NumberTextLines(n)); }

}  // namespace pages
