/*
 * Holds the fixed reference tables that the demo data is drawn from: name and address pools,
 * physicians and nurses, referral and remark texts, a drug and supply catalogue, dosing
 * vocabularies, clinical conditions, comorbidities, past-history items and ICD-10 codes. Each
 * accessor builds its table once, in a function-local static on its first call, and returns a
 * const reference, so every caller shares one copy. The tables are tied together only by matching
 * strings. Conditions name medicines by key and past history by PMH_ code, comorbidities pair an
 * ICD code with a PMH_ code, and coded medicines carry a unit code from libraryUnits().
 */
#include "demo/DemoCatalogue.h"

namespace kiv::demo {

// Upper-case surnames. Several of them hold a space (DELA CRUZ, DE GUZMAN, DELOS SANTOS, SAN JUAN,
// DE LEON), so code that splits a full name on spaces cannot get these surnames back.
const QStringList& lastNames()
{
    // C++ initializes the static once, on the first call, and makes that thread-safe. The Ñ in
    // CAÑETE reaches QString intact only while this source stays UTF-8, because Qt reads narrow
    // string literals as UTF-8.
    static const QStringList names = {
        "DELA CRUZ",    "SANTOS",     "REYES",     "GARCIA",    "MENDOZA",   "BAUTISTA",
        "OCAMPO",       "VILLANUEVA", "RAMOS",     "CASTILLO",  "AQUINO",    "NAVARRO",
        "TORRES",       "FLORES",     "GONZALES",  "LOPEZ",     "FERNANDEZ", "DIAZ",
        "MORALES",      "CRUZ",       "PASCUAL",   "SALAZAR",   "RIVERA",    "DOMINGO",
        "DE GUZMAN",    "MERCADO",    "SORIANO",   "AGUILAR",   "MAGBANUA",  "CABAHUG",
        "SUMALPONG",    "ALCANTARA",  "DUMAGUING", "OBENZA",    "LABRADOR",  "MACALINTAL",
        "PANGILINAN",   "TOLENTINO",  "ESPINOSA",  "BALDERAMA", "LUMAPAS",   "MONTEMAYOR",
        "DELOS SANTOS", "SAN JUAN",   "DE LEON",   "GALLARDO",  "ILAGAN",    "JUMAWAN",
        "LACSON",       "MANALO",     "NARVAEZ",   "PADILLA",   "QUIAMCO",   "ROSALES",
        "SABADO",       "TAMAYO",     "UY",        "VALDEZ",    "YAP",       "ZAMORA",
        "ABELLANA",     "BACALSO",    "CAÑETE",
    };
    // The reference stays valid for the rest of the program because it names the static, not a
    // temporary.
    return names;
}

// Male given names, forty entries. Compound names such as JOHN PAUL or MARK ANTHONY are single
// entries, so one pick may already hold two words.
const QStringList& maleFirstNames()
{
    // The pool has the same length as femaleFirstNames(), forty each, though nothing in this file
    // relies on the two sizes matching.
    static const QStringList names = {
        "JOSE",    "JUAN",    "ANTONIO",  "PEDRO",    "MARK ANTHONY", "JOHN PAUL", "JOHN MICHAEL",
        "ROMMEL",  "RODRIGO", "ERNESTO",  "EDUARDO",  "REYNALDO",     "DANILO",    "ROLANDO",
        "ARNEL",   "JERRY",   "RICKY",    "MICHAEL",  "CHRISTIAN",    "KENNETH",   "JAYSON",
        "JOMAR",   "RENATO",  "FERNANDO", "BENJAMIN", "CARLITO",      "DIOSDADO",  "EMMANUEL",
        "FRANCIS", "GILBERT", "HERMINIO", "IGNACIO",  "JUNREY",       "LEONARDO",  "MANUEL",
        "NESTOR",  "ONOFRE",  "PATRICK",  "RAYMOND",  "SANTIAGO",
    };
    return names;
}

// Female given names, forty entries, kept verbatim with their punctuation. Abbreviated forms such
// as MA. LOURDES keep the period, and compounds such as KRISTINE MAE or CHERRY ANN are single
// entries.
const QStringList& femaleFirstNames()
{
    // As in the other pools, no entry is empty and no entry repeats, so every pick gives a
    // distinct, printable name.
    static const QStringList names = {
        "MARIA",        "MA. LOURDES", "MARIA CRISTINA", "ANGELICA", "JOCELYN",    "ROSALINDA",
        "MARICEL",      "LORNA",       "GLORIA",         "TERESITA", "CORAZON",    "MILAGROS",
        "KRISTINE MAE", "MARY GRACE",  "LOVELY JANE",    "JOY",      "CHERRY ANN", "RHEA",
        "ARLENE",       "EVANGELINE",  "FLORDELIZA",     "GEMMA",    "HAYDEE",     "IMELDA",
        "JENNIFER",     "KAREN",       "LEONORA",        "MYRNA",    "NORMA",      "PRECIOUS",
        "RACHELLE",     "SHEILA",      "TESSIE",         "VILMA",    "WILMA",      "ZENAIDA",
        "APRIL ROSE",   "BEA",         "CARMELITA",      "DIVINA",
    };
    return names;
}

// Occupation values, twenty entries.
const QStringList& occupations()
{
    // NONE and RETIRED are ordinary entries, so a pick from this list never gives an empty
    // occupation. Abbreviations such as OFW are kept as written.
    static const QStringList names = {
        "FARMER",
        "HOUSEWIFE",
        "TEACHER",
        "DRIVER",
        "VENDOR",
        "FISHERMAN",
        "CARPENTER",
        "CONSTRUCTION WORKER",
        "OFW",
        "SECURITY GUARD",
        "NONE",
        "RETIRED",
        "BUSINESSMAN",
        "NURSE",
        "CALL CENTER AGENT",
        "BANANA PLANTATION WORKER",
        "TRICYCLE DRIVER",
        "SALES CLERK",
        "BARANGAY TANOD",
        "LABORER",
    };
    return names;
}

// Street parts with one number each.
const QStringList& streets()
{
    // Each pattern holds a single %1 marker, in different places (PUROK %1 but %1 RIZAL ST.). One
    // QString::arg call therefore fills in the number wherever the marker sits. A pattern with no
    // marker would make Qt print a warning and return the text unchanged.
    static const QStringList names = {
        "PUROK %1",         "PRK. %1, SAMPAGUITA",      "%1 RIZAL ST.",
        "%1 MABINI ST.",    "%1 APITONG ST.",           "BLK %1, VILLA TERESA SUBD.",
        "ZONE %1",          "SITIO LANTAWAN, PUROK %1", "NATIONAL HIGHWAY, PRK. %1",
        "%1 BONIFACIO ST.",
    };
    return names;
}

// Towns and cities with their localities. In initializer order, each entry gives a place name, its
// province, a four-digit code kept as a string, and the list of localities within it.
const std::vector<Place>& places()
{
    // Locality names repeat across towns: POBLACION appears under three places, and SAN MIGUEL and
    // SAN ROQUE under two each. A locality identifies a spot only together with its town. The Ñ in
    // SANTO NIÑO and PEÑAPLATA also depends on the source staying UTF-8.
    static const std::vector<Place> list = {
        {"TAGUM CITY",
         "DAVAO DEL NORTE",
         "8100",
         {"APOKON",        "BINCUNGAN",         "BUSAON",         "CANOCOTAN",    "CUAMBOGAN",
          "LA FILIPINA",   "LIBOGANON",         "MADAUM",         "MAGDUM",       "MAGUGPO EAST",
          "MAGUGPO NORTH", "MAGUGPO POBLACION", "MAGUGPO SOUTH",  "MAGUGPO WEST", "MANKILAM",
          "NEW BALAMBAN",  "NUEVA FUERZA",      "PAGSABANGAN",    "PANDAPAN",     "SAN AGUSTIN",
          "SAN ISIDRO",    "SAN MIGUEL",        "VISAYAN VILLAGE"}},
        {"PANABO CITY",
         "DAVAO DEL NORTE",
         "8105",
         {"CAGANGOHAN", "GREDU", "J.P. LAUREL", "KASILAK", "NEW PANDAN", "NEW VISAYAS",
          "SAN FRANCISCO", "SAN VICENTE", "SANTO NIÑO", "SOUTHERN DAVAO"}},
        {"CARMEN",
         "DAVAO DEL NORTE",
         "8101",
         {"ALEJAL", "ANIBONGAN", "ASUNCION", "CEBULANO", "GUADALUPE", "ISING", "LA PAZ", "MABAUS",
          "MABUHAY", "MAGSAYSAY", "MINDA", "NEW CAMILING", "SALVACION", "TUGANAY"}},
        {"SANTO TOMAS",
         "DAVAO DEL NORTE",
         "8112",
         {"BOBONGON", "CASIG-ANG", "KINAMAYAN", "KIMAMON", "LUNGAOG", "MAGWAWA", "POBLACION",
          "SAN MIGUEL", "TIBAL-OG", "TULALIAN"}},
        {"NEW CORELLA",
         "DAVAO DEL NORTE",
         "8104",
         {"CABIDIANAN", "CARCOR", "DEL MONTE", "EL SALVADOR", "LIMBA-AN", "MACGUM", "MAMBING",
          "POBLACION", "SAN JOSE", "SAN ROQUE", "SUAWON"}},
        {"ISLAND GARDEN CITY OF SAMAL",
         "DAVAO DEL NORTE",
         "8119",
         {"BABAK", "CAMUDMUD", "CATAGMAN", "KAPUTIAN", "LIMAO", "PEÑAPLATA", "TAMBO", "VILLAREAL"}},
        {"NABUNTURAN",
         "DAVAO DE ORO",
         "8800",
         {"ANISLAGAN", "BASAK", "BAYABAS", "CABACUNGAN", "LINDA", "MAGADING", "POBLACION",
          "SAN ROQUE", "TAGNOCON"}},
        {"DAVAO CITY",
         "DAVAO DEL SUR",
         "8000",
         {"BUHANGIN", "BUNAWAN", "CABANTIAN", "INDANGAN", "MANDUG", "SASA", "TIBUNGCO", "TORIL",
          "LASANG"}},
    };
    return list;
}

// Attending physicians. Each has a display name of the form SURNAME, GIVEN NAMES AND INITIAL, MD,
// and the Service it belongs to.
const std::vector<Physician>& physicians()
{
    // Medicine has five physicians, Obstetrics three, and Surgery, Pediatrics and Anesthesia two
    // each, so every Service named here has at least two people to choose from. Only the last two
    // entries, one in Medicine and one in Obstetrics, pass a third initializer of true. The rest
    // leave that member at the default in the Physician declaration.
    static const std::vector<Physician> list = {
        {"RAMOS, JOSE MIGUEL P., MD", Service::Medicine},
        {"VILLANUEVA, MARIA CRISTINA L., MD", Service::Obstetrics},
        {"DELA CRUZ, ANTONIO R., MD", Service::Surgery},
        {"SANTOS, ANGELICA M., MD", Service::Pediatrics},
        {"GARCIA, RODOLFO B., MD", Service::Medicine},
        {"MENDOZA, LIZA T., MD", Service::Obstetrics},
        {"AQUINO, FERDINAND C., MD", Service::Anesthesia},
        {"BAUTISTA, KAREN JOY S., MD", Service::Pediatrics},
        {"CASTILLO, EDGARDO V., MD", Service::Surgery},
        {"NAVARRO, PATRICIA ANN D., MD", Service::Medicine},
        {"TAN, WILLIAM G., MD", Service::Medicine},
        {"LIM, GRACE ANNE Y., MD", Service::Anesthesia},
        {"FERNANDEZ, RICARDO O., MD", Service::Medicine, true},
        {"DIZON, MARILOU A., MD", Service::Obstetrics, true},
    };
    // Order matters only to code that picks by index; nothing in this file looks physicians up by
    // position.
    return list;
}

// Nurse names, six entries, in the same SURNAME, GIVEN NAMES AND INITIAL layout as the physicians,
// ending in RN instead of MD.
const QStringList& nurses()
{
    static const QStringList names = {
        "MAGBANUA, JOCELYN P., RN", "SUMALPONG, KRISTINE MAE A., RN",
        "ALCANTARA, RENZ V., RN",   "OBENZA, MARY GRACE L., RN",
        "DUMAGUING, ARIEL T., RN",  "CABAHUG, LOVELY JANE S., RN",
    };
    return names;
}

// Facilities that patients are referred from. Each entry is a complete upper-case facility name,
// with no separate town field.
const QStringList& referringFacilities()
{
    // The list mixes rural health units, a health station and district and municipal hospitals.
    // The text alone carries the facility kind; no separate code does.
    static const QStringList names = {
        "CARMEN RURAL HEALTH UNIT",       "NEW CORELLA DISTRICT HOSPITAL",
        "ASUNCION RURAL HEALTH UNIT",     "SANTO TOMAS MUNICIPAL HOSPITAL",
        "BARANGAY MADAUM HEALTH STATION", "KAPALONG DISTRICT HOSPITAL",
    };
    return names;
}

// Referral reasons, six entries, each a complete upper-case phrase that can be stored as free text
// without further formatting.
const QStringList& referralReasons()
{
    // The reasons do not refer to any condition, so any reason can be combined with any referring
    // facility.
    static const QStringList reasons = {
        "FOR FURTHER EVALUATION AND MANAGEMENT",
        "NO AVAILABLE SPECIALIST",
        "FOR SURGICAL MANAGEMENT",
        "NO AVAILABLE BLOOD PRODUCTS",
        "LACK OF DIAGNOSTIC FACILITIES",
        "FOR CLOSER MONITORING",
    };
    return reasons;
}

// Remark texts, four upper-case sentences. Each names a different part of a record to correct:
// final diagnosis, pharmacy charges with drugs and medicines, physical examination, or vital
// signs.
const QStringList& unpostRemarks()
{
    // The sentences are whole remarks, not templates. None holds a %1 marker, so they are used as
    // they stand.
    static const QStringList remarks = {
        "WRONG FINAL DIAGNOSIS, FOR CORRECTION",
        "PHARMACY CHARGES UPDATED, DRUGS AND MEDICINES TO BE REGENERATED",
        "PHYSICAL EXAMINATION TO BE REVISED PER ATTENDING PHYSICIAN",
        "RETURNED BY THE CLAIMS SECTION FOR CORRECTION OF VITAL SIGNS",
    };
    return remarks;
}

// Builds the printable drug name from the generic name, strength and item unit, in that order.
// Form, salt and package never appear in it.
QString Medicine::description() const
{
    // The list is built from the three members in print order. Swapping them here changes every
    // description at once.
    QStringList parts{generic, strength, itemUnit};
    // Parts are dropped before the join so an entry without a strength gets no doubled space. Qt
    // treats an empty string as equal to QString(), so removeAll drops both null and empty parts.
    parts.removeAll(QString());
    // Upper-casing brings the lower-case units in strengths into the catalogue's style. For
    // example, PARACETAMOL, 500 mg and TABLET become PARACETAMOL 500 MG TABLET, and the ampule
    // entry becomes PARACETAMOL 150 MG/ML, 2 ML AMPULE.
    return parts.join(' ').toUpper();
}

namespace {

// Builds a catalogue entry with full product detail: dosage form, salt, package, and a unit code
// from libraryUnits(). Its final flag is set to true.
Medicine coded(const QString& key, const QString& generic, const QString& strength,
               const QString& form, const QString& salt, const QString& package, int unitCode,
               const QString& itemUnit, const QString& route, const QString& frequency,
               const QString& dose, double price, int perDay)
{
    // The brace list fills Medicine's members in declaration order. Reordering either the members
    // or these values would silently swap fields of the same type, such as route and frequency or
    // form and itemUnit, with no compile error.
    return {key,      generic, strength,  form, salt,  package, unitCode,
            itemUnit, route,   frequency, dose, price, perDay,  true};
}

// Builds an entry that carries only a name, strength, item unit and dosing details, with none of
// the product detail that coded() takes.
Medicine uncoded(const QString& key, const QString& generic, const QString& strength,
                 const QString& itemUnit, const QString& route, const QString& frequency,
                 const QString& dose, double price, int perDay)
{
    // Form, salt and package stay empty and unitCode is 0, which is not a code in libraryUnits().
    // The final flag is false, which sets every uncoded() entry apart from every coded() one.
    return {key,      generic, strength,  {},   {},    {},     0,
            itemUnit, route,   frequency, dose, price, perDay, false};
}

} // namespace

// perDay 0: one unit for the whole stay.
const std::vector<Medicine>& medicines()
{
    // Shared spellings for forms, item units and routes. They are declared before the list, so
    // they are already built when its initializer copies them. Changing one here changes every
    // entry that uses it.
    static const QString tablet = "TABLET", capsule = "CAPSULE", vial = "VIAL", ampule = "AMPULE",
                         bottle = "BOTTLE", oral = "ORAL", iv = "INTRAVENOUS", im = "INTRAMUSCULAR",
                         injection = "SOLUTION FOR INJECTION", powder = "POWDER FOR INJECTION",
                         infusion = "SOLUTION FOR INFUSION";
    // Thirty-two entries with unique keys: twenty-five coded and seven uncoded. Every key named in
    // a Condition's medicines appears here, so renaming a key means editing conditions() as well.
    // perDay is set for each entry, not worked out from frequency. paracetamol-tab and
    // paracetamol-amp are both Q4H, yet they carry 4 and 3.
    static const std::vector<Medicine> list = {
        coded("paracetamol-tab", "PARACETAMOL", "500 mg", tablet, "", "BLISTER PACK OF 10", 1,
              tablet, oral, "Q4H", "500 MG", 2.50, 4),
        coded("paracetamol-amp", "PARACETAMOL", "150 mg/mL, 2 mL", injection, "", "AMPULE", 1,
              ampule, iv, "Q4H", "300 MG", 48, 3),
        coded("amoxicillin-cap", "AMOXICILLIN", "500 mg", capsule, "TRIHYDRATE",
              "BOX OF 100 CAPSULES", 1, capsule, oral, "TID", "500 MG", 6, 3),
        coded("cefuroxime-vial", "CEFUROXIME", "750 mg", powder, "SODIUM", "VIAL", 1, vial, iv,
              "Q8H", "750 MG", 180, 3),
        coded("cefuroxime-tab", "CEFUROXIME", "500 mg", tablet, "AXETIL", "BOX OF 10 TABLETS", 1,
              tablet, oral, "BID", "500 MG", 38, 2),
        coded("ceftriaxone-vial", "CEFTRIAXONE", "1 g", powder, "DISODIUM", "VIAL", 2, vial, iv,
              "Q12H", "1 G", 150, 2),
        coded("omeprazole-vial", "OMEPRAZOLE", "40 mg", powder, "SODIUM", "VIAL", 1, vial, iv, "OD",
              "40 MG", 220, 1),
        coded("omeprazole-cap", "OMEPRAZOLE", "20 mg", capsule, "", "BOX OF 30 CAPSULES", 1,
              capsule, oral, "OD", "20 MG", 8, 1),
        coded("metronidazole-iv", "METRONIDAZOLE", "5 mg/mL, 100 mL", infusion, "", "BOTTLE", 1,
              bottle, iv, "Q8H", "500 MG", 95, 3),
        coded("metronidazole-tab", "METRONIDAZOLE", "500 mg", tablet, "", "BOX OF 100 TABLETS", 1,
              tablet, oral, "TID", "500 MG", 5, 3),
        coded("losartan-tab", "LOSARTAN", "50 mg", tablet, "POTASSIUM", "BOX OF 30 TABLETS", 1,
              tablet, oral, "OD", "50 MG", 7, 1),
        coded("amlodipine-tab", "AMLODIPINE", "10 mg", tablet, "BESILATE", "BOX OF 30 TABLETS", 1,
              tablet, oral, "OD", "10 MG", 6, 1),
        coded("oxytocin-amp", "OXYTOCIN", "10 IU/mL, 1 mL", injection, "", "AMPULE", 4, ampule, im,
              "STAT", "10 IU", 60, 0),
        coded("methylergometrine-amp", "METHYLERGOMETRINE", "200 mcg/mL, 1 mL", injection,
              "MALEATE", "AMPULE", 3, ampule, im, "STAT", "200 MCG", 75, 0),
        coded("ketorolac-amp", "KETOROLAC", "30 mg/mL, 1 mL", injection, "TROMETAMOL", "AMPULE", 1,
              ampule, iv, "Q8H", "30 MG", 70, 3),
        coded("d5lr", "DEXTROSE IN LACTATED RINGERS SOLUTION", "5%, 1 L", infusion, "", "BOTTLE", 6,
              bottle, iv, "Q8H", "1 L", 85, 2),
        coded("pnss", "SODIUM CHLORIDE", "0.9%, 1 L", infusion, "", "BOTTLE", 6, bottle, iv, "Q8H",
              "1 L", 70, 2),
        coded("salbutamol-neb", "SALBUTAMOL", "1 mg/mL, 2.5 mL", "SOLUTION FOR INHALATION",
              "SULFATE", "NEBULE", 1, "NEBULE", "INHALATION", "Q6H", "1 NEBULE", 25, 4),
        coded("metformin-tab", "METFORMIN", "500 mg", tablet, "HYDROCHLORIDE", "BOX OF 100 TABLETS",
              1, tablet, oral, "BID", "500 MG", 4, 2),
        coded("ciprofloxacin-tab", "CIPROFLOXACIN", "500 mg", tablet, "HYDROCHLORIDE",
              "BOX OF 100 TABLETS", 1, tablet, oral, "BID", "500 MG", 9, 2),
        coded("tranexamic-amp", "TRANEXAMIC ACID", "100 mg/mL, 5 mL", injection, "", "AMPULE", 1,
              ampule, iv, "Q8H", "500 MG", 55, 3),
        coded("furosemide-amp", "FUROSEMIDE", "10 mg/mL, 2 mL", injection, "", "AMPULE", 1, ampule,
              iv, "Q12H", "20 MG", 30, 2),
        coded("ferrous-tab", "FERROUS SULFATE + FOLIC ACID", "60 mg + 400 mcg", tablet, "",
              "BOX OF 100 TABLETS", 1, tablet, oral, "OD", "1 TABLET", 3, 1),
        coded("azithromycin-tab", "AZITHROMYCIN", "500 mg", tablet, "DIHYDRATE", "BOX OF 3 TABLETS",
              1, tablet, oral, "OD", "500 MG", 45, 1),
        coded("hydrocortisone-vial", "HYDROCORTISONE", "100 mg", powder, "SODIUM SUCCINATE", "VIAL",
              1, vial, iv, "Q8H", "100 MG", 120, 3),
        uncoded("hyoscine-amp", "HYOSCINE N-BUTYLBROMIDE", "20 mg/mL", ampule, iv, "Q8H", "20 MG",
                65, 3),
        uncoded("ors-sachet", "ORAL REHYDRATION SALTS", "20.5 g", "SACHET", oral, "PRN", "1 SACHET",
                12, 3),
        uncoded("mefenamic-cap", "MEFENAMIC ACID", "500 mg", capsule, oral, "TID", "500 MG", 3.50,
                3),
        uncoded("cetirizine-tab", "CETIRIZINE", "10 mg", tablet, oral, "OD", "10 MG", 5, 1),
        uncoded("zinc-syrup", "ZINC SULFATE", "20 mg/5 mL, 60 mL", bottle, oral, "OD", "5 ML", 85,
                0),
        uncoded("citicoline-amp", "CITICOLINE", "250 mg/mL, 4 mL", ampule, iv, "Q12H", "1 G", 350,
                2),
        uncoded("vitaminb-tab", "VITAMIN B COMPLEX", "", tablet, "", "OD", "1 TABLET", 2, 1),
    };
    // cefuroxime-tab is listed here but named by no condition, so it appears only where the whole
    // catalogue is used.
    return list;
}

// Ward supply items, five entries. Each description carries its size or gauge inside the text (3
// CC, GAUGE 22, SIZE 7, 1 INCH).
const std::vector<Supply>& supplies()
{
    // Each entry is a description followed by a whole number. The pair is not linked to any
    // medicine key, so supplies stand apart from medicines().
    static const std::vector<Supply> list = {
        {"DISPOSABLE SYRINGE 3 CC", 8}, {"IV CANNULA GAUGE 22", 45},
        {"MACRODRIP IV SET", 60},       {"SURGICAL GLOVES SIZE 7, PAIR", 20},
        {"MICROPORE TAPE 1 INCH", 35},
    };
    return list;
}

// Unit codes paired with their symbols. The unitCode of each coded medicine matches the unit of
// the first amount in its strength. For example, ceftriaxone-vial's 1 g has 2, oxytocin-amp's 10
// IU/mL has 4, methylergometrine-amp's 200 mcg/mL has 3, and the percent-strength d5lr and pnss
// have 6.
const std::vector<std::pair<int, QString>>& libraryUnits()
{
    // Code 5 (mL) is used by no medicine, and uncoded entries carry 0, which has no row here. A
    // lookup must therefore allow for a code that is missing.
    static const std::vector<std::pair<int, QString>> list = {
        {1, "mg"}, {2, "g"}, {3, "mcg"}, {4, "IU"}, {5, "mL"}, {6, "%"},
    };
    return list;
}

// Dosing frequency codes. Every frequency used in medicines() (OD, BID, TID, Q4H, Q6H, Q8H, Q12H,
// PRN, STAT) appears in this list.
const QStringList& frequencies()
{
    // QID, HS and ONCE are offered here although no catalogue drug uses them, so this list is
    // wider than the catalogue.
    static const QStringList names = {"OD",  "BID",  "TID", "QID", "Q4H",  "Q6H",
                                      "Q8H", "Q12H", "HS",  "PRN", "STAT", "ONCE"};
    return names;
}

// Route names. Every non-empty route used in medicines() is one of ORAL, INTRAVENOUS,
// INTRAMUSCULAR or INHALATION.
const QStringList& routes()
{
    // SUBCUTANEOUS, TOPICAL, RECTAL and SUBLINGUAL are listed but used by no catalogue drug.
    static const QStringList names = {"ORAL",       "INTRAVENOUS", "INTRAMUSCULAR", "SUBCUTANEOUS",
                                      "INHALATION", "TOPICAL",     "RECTAL",        "SUBLINGUAL"};
    return names;
}

// Clinical presentations, each a whole admission scenario. Ten case codes are rows of icdCodes().
// The two deliveries and the appendicitis entry instead use five-digit numeric codes, which
// icdCodes() does not hold. Every PMH_ code in pastHistory is a row of pastHistoryItems(). Only
// the newborn uses PERTINENT_OTHERS, and it pairs that with otherSymptoms text. OB admission types
// appear only on the two obstetric entries.
const std::vector<Condition>& conditions()
{
    // Designated initializers must follow Condition's member order, or the build fails. Any member
    // left out takes its default from the Condition declaration. For example, pneumonia, dengue,
    // urinary tract infection and typhoid give no stay bounds, and the newborn gives no medicines.
    // In every entry, fever is true exactly when symptoms include FEVER, and painSite is set
    // exactly when symptoms include PAIN. Where stay bounds are given, minStayHours is below
    // maxStayHours.
    static const std::vector<Condition> list = {
        {.admittingDiagnosis = "COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK",
         .finalDiagnosis = "COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK",
         .caseCode = "J18.9",
         .chiefComplaint = "COUGH AND FEVER FOR FIVE DAYS",
         .history = "FIVE DAYS PRIOR TO ADMISSION, PATIENT HAD PRODUCTIVE COUGH WITH YELLOWISH "
                    "SPUTUM ASSOCIATED WITH FEVER, TMAX 39.2 C. NO CONSULT DONE. PERSISTENCE OF "
                    "SYMPTOMS AND ONSET OF DIFFICULTY OF BREATHING PROMPTED ADMISSION.",
         .symptoms = {"COUGH", "FEVER", "DYSPNEA", "BODYWEAKNESS"},
         .finding = "CHESTRALES",
         .admissionTypes = {"IPD", "ER"},
         .medicines = {"ceftriaxone-vial", "azithromycin-tab", "paracetamol-tab", "salbutamol-neb",
                       "d5lr"},
         .workup = "CBC WITH PLATELET COUNT, CHEST X-RAY PA VIEW, SPUTUM GS/CS",
         .fever = true,
         .weight = 14},
        {.admittingDiagnosis = "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION",
         .finalDiagnosis = "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION, RESOLVED",
         .caseCode = "A09.9",
         .chiefComplaint = "LOOSE WATERY STOOLS",
         .history = "ONE DAY PRIOR TO ADMISSION, PATIENT HAD SIX EPISODES OF LOOSE WATERY STOOLS, "
                    "NON-BLOODY, ASSOCIATED WITH VOMITING AND CRAMPING ABDOMINAL PAIN. INCREASED "
                    "ORAL FLUID INTAKE GAVE NO RELIEF, HENCE ADMISSION.",
         .symptoms = {"DIARRHEA", "VOMITING", "ABDOMINALCRAMP", "BODYWEAKNESS"},
         .finding = "SKINPOOR",
         .admissionTypes = {"IPD", "ER"},
         .medicines = {"d5lr", "ors-sachet", "metronidazole-tab", "hyoscine-amp", "omeprazole-cap",
                       "zinc-syrup"},
         .workup = "CBC, STOOL EXAM, SERUM SODIUM AND POTASSIUM",
         .diet = "SOFT DIET, ORESOL AFTER EVERY LOOSE STOOL",
         .minStayHours = 36,
         .maxStayHours = 96,
         .weight = 12},
        {.admittingDiagnosis = "DENGUE FEVER WITH WARNING SIGNS",
         .finalDiagnosis = "DENGUE HEMORRHAGIC FEVER, GRADE II",
         .caseCode = "A91",
         .chiefComplaint = "FEVER FOR FOUR DAYS",
         .history = "FOUR DAYS PRIOR TO ADMISSION, PATIENT HAD HIGH GRADE FEVER WITH HEADACHE, "
                    "RETRO-ORBITAL PAIN AND MYALGIA. ON THE DAY OF ADMISSION, GUM BLEEDING AND "
                    "ABDOMINAL PAIN WERE NOTED. PLATELET COUNT AT THE EMERGENCY ROOM WAS 85,000.",
         .symptoms = {"FEVER", "HEADACHE", "MYALGIA", "BLEEDINGGUMS", "ABDOMINALCRAMP"},
         .finding = "SKINPETECHIAE",
         .admissionTypes = {"IPD", "ER"},
         .medicines = {"pnss", "paracetamol-tab", "omeprazole-cap", "vitaminb-tab"},
         .workup = "CBC WITH PLATELET COUNT EVERY 12 HOURS, DENGUE NS1 ANTIGEN",
         .fever = true,
         .weight = 9},
        {.admittingDiagnosis = "URINARY TRACT INFECTION",
         .finalDiagnosis = "ACUTE PYELONEPHRITIS, RIGHT",
         .caseCode = "N39.0",
         .chiefComplaint = "PAINFUL URINATION AND FEVER",
         .history = "THREE DAYS PRIOR TO ADMISSION, PATIENT NOTED DYSURIA AND FREQUENT URINATION, "
                    "LATER WITH FEVER AND RIGHT FLANK PAIN. SELF-MEDICATED WITH PARACETAMOL WITH "
                    "TEMPORARY RELIEF.",
         .symptoms = {"DYSURIA", "FREQOFURINATION", "FEVER", "PAIN"},
         .painSite = "RIGHT FLANK",
         .admissionTypes = {"IPD"},
         .medicines = {"ceftriaxone-vial", "ciprofloxacin-tab", "paracetamol-tab", "pnss"},
         .workup = "CBC, URINALYSIS, URINE CULTURE AND SENSITIVITY, CREATININE",
         .fever = true,
         .weight = 7},
        {.admittingDiagnosis = "HYPERTENSIVE URGENCY; HYPERTENSIVE CARDIOVASCULAR DISEASE",
         .finalDiagnosis = "HYPERTENSIVE CARDIOVASCULAR DISEASE, NOT IN FAILURE",
         .caseCode = "I10",
         .chiefComplaint = "SEVERE HEADACHE AND DIZZINESS",
         .history = "FEW HOURS PRIOR TO ADMISSION, PATIENT HAD SEVERE NAPE PAIN AND HEADACHE WITH "
                    "DIZZINESS. BLOOD PRESSURE TAKEN AT THE BARANGAY HEALTH STATION WAS 200/110. "
                    "KNOWN HYPERTENSIVE WITH POOR COMPLIANCE TO LOSARTAN.",
         .symptoms = {"HEADACHE", "DIZZINESS", "BLURREDVISION"},
         .pastHistory = {"PMH_HIGHBLOOD"},
         .patient = Patient::Elderly,
         .admissionTypes = {"IPD", "ER"},
         .medicines = {"losartan-tab", "amlodipine-tab", "furosemide-amp", "omeprazole-cap"},
         .workup = "CBC, FBS, LIPID PROFILE, CREATININE, 12-LEAD ECG",
         .diet = "LOW SALT, LOW FAT DIET",
         .minStayHours = 24,
         .maxStayHours = 96,
         .weight = 8},
        {.admittingDiagnosis = "TYPE 2 DIABETES MELLITUS, UNCONTROLLED; DIABETIC FOOT INFECTION, "
                               "LEFT",
         .finalDiagnosis = "TYPE 2 DIABETES MELLITUS WITH DIABETIC FOOT INFECTION, LEFT",
         .caseCode = "E11.9",
         .chiefComplaint = "WOUND ON THE LEFT FOOT",
         .history = "TWO WEEKS PRIOR TO ADMISSION, PATIENT NOTED A SMALL WOUND ON THE LEFT FOOT "
                    "WHICH INCREASED IN SIZE WITH FOUL-SMELLING DISCHARGE. KNOWN DIABETIC FOR TEN "
                    "YEARS, NON-COMPLIANT TO METFORMIN.",
         .symptoms = {"BODYWEAKNESS", "FEVER", "PAIN"},
         .painSite = "LEFT FOOT",
         .pastHistory = {"PMH_DIABETES"},
         .finding = "SKINEDEMA",
         .patient = Patient::Elderly,
         .admissionTypes = {"IPD"},
         .medicines = {"metformin-tab", "cefuroxime-vial", "metronidazole-iv", "pnss"},
         .workup = "CBC, FBS, HBA1C, CREATININE, X-RAY OF THE LEFT FOOT, WOUND GS/CS",
         .diet = "DIABETIC DIET, 1800 KCAL PER DAY",
         .fever = true,
         .minStayHours = 96,
         .maxStayHours = 240,
         .weight = 5},
        {.admittingDiagnosis = "PREGNANCY UTERINE, 39 WEEKS AGE OF GESTATION, CEPHALIC, IN ACTIVE "
                               "LABOR",
         .finalDiagnosis = "PREGNANCY UTERINE, 39 WEEKS AGE OF GESTATION, DELIVERED BY NORMAL "
                           "SPONTANEOUS DELIVERY TO A LIVE TERM BABY",
         .caseCode = "59400",
         .chiefComplaint = "LABOR PAINS",
         .history = "FEW HOURS PRIOR TO ADMISSION, PATIENT HAD HYPOGASTRIC PAIN RADIATING TO THE "
                    "BACK WITH BLOODY SHOW. NO WATERY VAGINAL DISCHARGE. REGULAR PRENATAL "
                    "CHECK-UPS AT THE RURAL HEALTH UNIT.",
         .symptoms = {"PAIN"},
         .painSite = "HYPOGASTRIC AREA",
         .finding = "ABDUTERINE",
         .patient = Patient::Mother,
         .admissionTypes = {"OB"},
         .service = Service::Obstetrics,
         .medicines = {"oxytocin-amp", "methylergometrine-amp", "ferrous-tab", "amoxicillin-cap",
                       "mefenamic-cap", "d5lr"},
         .workup = "CBC, BLOOD TYPING, URINALYSIS, HBSAG",
         .minStayHours = 24,
         .maxStayHours = 48,
         .weight = 12},
        {.admittingDiagnosis = "PREGNANCY UTERINE, 38 WEEKS AGE OF GESTATION, IN LABOR; "
                               "CEPHALOPELVIC DISPROPORTION",
         .finalDiagnosis = "DELIVERED BY LOW TRANSVERSE CESAREAN SECTION FOR CEPHALOPELVIC "
                           "DISPROPORTION",
         .caseCode = "59514",
         .chiefComplaint = "LABOR PAINS",
         .history = "PATIENT WAS ADMITTED IN ACTIVE LABOR. ARREST OF CERVICAL DILATATION AT 6 CM "
                    "FOR FOUR HOURS DESPITE ADEQUATE UTERINE CONTRACTIONS WAS NOTED, HENCE "
                    "CESAREAN SECTION WAS ADVISED.",
         .symptoms = {"PAIN"},
         .painSite = "HYPOGASTRIC AREA",
         .finding = "ABDUTERINE",
         .patient = Patient::Mother,
         .admissionTypes = {"OB"},
         .service = Service::Obstetrics,
         .medicines = {"cefuroxime-vial", "ketorolac-amp", "omeprazole-vial", "oxytocin-amp",
                       "tranexamic-amp", "d5lr", "paracetamol-amp"},
         .workup = "CBC, BLOOD TYPING AND CROSSMATCHING, URINALYSIS, HBSAG",
         .diet = "NPO TEMPORARILY",
         .minStayHours = 72,
         .maxStayHours = 120,
         .weight = 5},
        {.admittingDiagnosis = "ACUTE APPENDICITIS",
         .finalDiagnosis = "ACUTE APPENDICITIS, SUPPURATIVE, S/P OPEN APPENDECTOMY",
         .caseCode = "44950",
         .chiefComplaint = "RIGHT LOWER QUADRANT PAIN",
         .history = "ONE DAY PRIOR TO ADMISSION, PATIENT HAD PERIUMBILICAL PAIN WHICH LATER "
                    "LOCALIZED TO THE RIGHT LOWER QUADRANT, ASSOCIATED WITH ANOREXIA, NAUSEA AND "
                    "LOW GRADE FEVER.",
         .symptoms = {"PAIN", "ANOREXIA", "FEVER", "VOMITING"},
         .painSite = "RIGHT LOWER QUADRANT",
         .finding = "ABDTENDER",
         .admissionTypes = {"ER"},
         .service = Service::Surgery,
         .medicines = {"ceftriaxone-vial", "metronidazole-iv", "ketorolac-amp", "omeprazole-vial",
                       "d5lr"},
         .workup = "CBC, URINALYSIS, WHOLE ABDOMINAL ULTRASOUND",
         .diet = "NPO TEMPORARILY",
         .fever = true,
         .minStayHours = 72,
         .maxStayHours = 120,
         .weight = 4},
        {.admittingDiagnosis = "BRONCHIAL ASTHMA IN ACUTE EXACERBATION, MODERATE",
         .finalDiagnosis = "BRONCHIAL ASTHMA IN ACUTE EXACERBATION, MODERATE",
         .caseCode = "J45.9",
         .chiefComplaint = "DIFFICULTY OF BREATHING",
         .history = "ONE DAY PRIOR TO ADMISSION, PATIENT HAD COUGH WITH WHEEZING AND DIFFICULTY OF "
                    "BREATHING AFTER EXPOSURE TO DUST. NEBULIZATION AT HOME GAVE NO RELIEF.",
         .symptoms = {"DYSPNEA", "COUGH", "ORTHOPNEA"},
         .pastHistory = {"PMH_ASTHMA"},
         .finding = "CHESTWHEEZING",
         .admissionTypes = {"ER", "IPD"},
         .medicines = {"salbutamol-neb", "hydrocortisone-vial", "cetirizine-tab",
                       "azithromycin-tab"},
         .workup = "CBC, CHEST X-RAY PA VIEW, OXYGEN SATURATION MONITORING",
         .minStayHours = 36,
         .maxStayHours = 96,
         .weight = 6},
        {.admittingDiagnosis = "CEREBROVASCULAR DISEASE, INFARCT, LEFT MIDDLE CEREBRAL ARTERY "
                               "TERRITORY; HYPERTENSIVE CARDIOVASCULAR DISEASE",
         .finalDiagnosis = "CEREBROVASCULAR DISEASE, INFARCT, LEFT MIDDLE CEREBRAL ARTERY "
                           "TERRITORY",
         .caseCode = "I63.9",
         .chiefComplaint = "SUDDEN WEAKNESS OF THE RIGHT ARM AND LEG",
         .history = "FEW HOURS PRIOR TO ADMISSION, PATIENT WAS NOTED BY RELATIVES TO HAVE SLURRED "
                    "SPEECH AND SUDDEN WEAKNESS OF THE RIGHT UPPER AND LOWER EXTREMITIES WHILE "
                    "WATCHING TELEVISION.",
         .symptoms = {"ALTEREDMENTALSENSORIUM", "BODYWEAKNESS", "HEADACHE"},
         .pastHistory = {"PMH_HIGHBLOOD"},
         .finding = "NEUROPOORMUSCLE",
         .patient = Patient::Elderly,
         .admissionTypes = {"ER"},
         .medicines = {"losartan-tab", "amlodipine-tab", "citicoline-amp", "pnss",
                       "omeprazole-vial"},
         .workup = "CBC, FBS, LIPID PROFILE, CRANIAL CT SCAN PLAIN, 12-LEAD ECG",
         .diet = "LOW SALT, LOW FAT DIET",
         .minStayHours = 96,
         .maxStayHours = 240,
         .weight = 3},
        {.admittingDiagnosis = "TYPHOID FEVER",
         .finalDiagnosis = "TYPHOID FEVER",
         .caseCode = "A01.0",
         .chiefComplaint = "FEVER FOR ONE WEEK",
         .history = "ONE WEEK PRIOR TO ADMISSION, PATIENT HAD INTERMITTENT FEVER WITH HEADACHE, "
                    "ABDOMINAL PAIN AND LOSS OF APPETITE. TYPHIDOT IGM WAS POSITIVE.",
         .symptoms = {"FEVER", "HEADACHE", "ANOREXIA", "ABDOMINALCRAMP"},
         .finding = "ABDTENDER",
         .admissionTypes = {"IPD"},
         .medicines = {"ciprofloxacin-tab", "ceftriaxone-vial", "paracetamol-tab"},
         .workup = "CBC, TYPHIDOT, BLOOD CULTURE AND SENSITIVITY",
         .fever = true,
         .weight = 4},
        {.admittingDiagnosis = "LIVE BORN INFANT, TERM, BY NORMAL SPONTANEOUS DELIVERY",
         .finalDiagnosis = "WELL BABY",
         .caseCode = "Z38.0",
         .chiefComplaint = "FOR NEWBORN CARE",
         .history = "BORN TO A G2P2 MOTHER AT 39 WEEKS AGE OF GESTATION BY NORMAL SPONTANEOUS "
                    "DELIVERY, APGAR SCORE 8 AND 9, BIRTH WEIGHT 3,100 GRAMS.",
         .symptoms = {"PERTINENT_OTHERS"},
         .otherSymptoms = "NO SIGNS OF DISTRESS",
         .patient = Patient::Newborn,
         .admissionTypes = {"IPD"},
         .service = Service::Pediatrics,
         .workup = "NEWBORN SCREENING, NEWBORN HEARING TEST",
         .diet = "BREASTFEED ON DEMAND",
         .minStayHours = 24,
         .maxStayHours = 48,
         .weight = 12},
    };
    // Only obstetric, surgical and newborn entries set service explicitly; all others keep the
    // default from the Condition declaration.
    return list;
}

// Chronic comorbid diagnoses. Each gives a diagnosis text, its ICD code and the PMH_ code of the
// matching past-history item.
const std::vector<Comorbidity>& comorbidities()
{
    // All five ICD codes are rows of icdCodes(), and all five PMH_ codes are rows of
    // pastHistoryItems(). Adding an entry keeps that only if both codes exist there too.
    static const std::vector<Comorbidity> list = {
        {"HYPERTENSIVE CARDIOVASCULAR DISEASE, NOT IN FAILURE", "I10", "PMH_HIGHBLOOD"},
        {"TYPE 2 DIABETES MELLITUS, NON-INSULIN REQUIRING", "E11.9", "PMH_DIABETES"},
        {"CHRONIC KIDNEY DISEASE STAGE 3 SECONDARY TO HYPERTENSIVE NEPHROSCLEROSIS", "N18.9",
         "PMH_KIDNEYPROBLEMS"},
        {"PULMONARY TUBERCULOSIS, CLASS 3, ON CATEGORY I TREATMENT, INTENSIVE PHASE", "A16.2",
         "PMH_TUBERCULOSIS"},
        {"DYSLIPIDEMIA", "E78.5", "PMH_HIGHCHOLES"},
    };
    return list;
}

// Past-history checklist, twenty-four entries, each a PMH_ code and a short label. Some labels are
// abbreviated (NOSE/THROAT PROB., SEXUALLY TRANS. D.).
const std::vector<PastHistoryItem>& pastHistoryItems()
{
    // The list is not sorted by code or by label (PMH_STOMACHPAINS comes before PMH_RHEUMATIC), so
    // finding a code means scanning the whole list.
    static const std::vector<PastHistoryItem> list = {
        {"PMH_ASTHMA", "ASTHMA"},
        {"PMH_CANCERTUMOR", "CANCER/TUMORS"},
        {"PMH_CHRONICCOUGH", "CHRONIC COUGH"},
        {"PMH_DIABETES", "DIABETES"},
        {"PMH_ENDOCRINE", "ENDOCRINE DISORDERS"},
        {"PMH_EYEPROBLEMS", "EYE PROBLEMS"},
        {"PMH_FAINTINGSPELLS", "FAINTING SPELLS"},
        {"PMH_FREQHEADACHES", "FREQUENT HEADACHES"},
        {"PMH_HEARTPROBLEMS", "HEART PROBLEMS"},
        {"PMH_HERNIA", "HERNIA"},
        {"PMH_HIGHCHOLES", "HIGH CHOLESTEROL"},
        {"PMH_HIGHBLOOD", "HIGH BLOOD PRESSURE"},
        {"PMH_JOINTPAINS", "JOINT PAINS"},
        {"PMH_KIDNEYPROBLEMS", "KIDNEY PROBLEMS"},
        {"PMH_MALARIA", "MALARIA"},
        {"PMH_MENTALDISORDER", "MENTAL DISORDERS"},
        {"PMH_NOSETHROAT", "NOSE/THROAT PROB."},
        {"PMH_OPERATIONS", "OPERATIONS (PREV.)"},
        {"PMH_OTHERLUND", "OTHER LUND DISEASES"},
        {"PMH_STOMACHPAINS", "STOMACH PAINS"},
        {"PMH_RHEUMATIC", "RHEUMATIC FEVER"},
        {"PMH_SEXUALLYTRANS", "SEXUALLY TRANS. D."},
        {"PMH_TUBERCULOSIS", "TUBERCULOSIS"},
        {"PMH_TYPHOIDFEVER", "TYPHOID FEVER"},
    };
    // Every PMH_ code used by conditions() and comorbidities() resolves to an entry here.
    return list;
}

// ICD-10 (WHO) categories and subcategories that a provincial hospital codes.
const std::vector<IcdCode>& icdCodes()
{
    // Codes run in ascending order, and each dotted subcategory comes straight after its
    // three-character category. Some categories, such as A90, I48 and R05, have no subcategory and
    // stand alone. A new code must go in its sorted place, next to its category, to keep both
    // rules.
    static const std::vector<IcdCode> list = {
        {"A00", "CHOLERA"},
        {"A00.9", "CHOLERA, UNSPECIFIED"},
        {"A01", "TYPHOID AND PARATYPHOID FEVERS"},
        {"A01.0", "TYPHOID FEVER"},
        {"A01.4", "PARATYPHOID FEVER, UNSPECIFIED"},
        {"A02", "OTHER SALMONELLA INFECTIONS"},
        {"A02.0", "SALMONELLA ENTERITIS"},
        {"A03", "SHIGELLOSIS"},
        {"A03.9", "SHIGELLOSIS, UNSPECIFIED"},
        {"A06", "AMOEBIASIS"},
        {"A06.0", "ACUTE AMOEBIC DYSENTERY"},
        {"A06.4", "AMOEBIC LIVER ABSCESS"},
        {"A09", "OTHER GASTROENTERITIS AND COLITIS OF INFECTIOUS AND UNSPECIFIED ORIGIN"},
        {"A09.0", "OTHER AND UNSPECIFIED GASTROENTERITIS AND COLITIS OF INFECTIOUS ORIGIN"},
        {"A09.9", "GASTROENTERITIS AND COLITIS OF UNSPECIFIED ORIGIN"},
        {"A15", "RESPIRATORY TUBERCULOSIS, BACTERIOLOGICALLY AND HISTOLOGICALLY CONFIRMED"},
        {"A15.0", "TUBERCULOSIS OF LUNG, CONFIRMED BY SPUTUM MICROSCOPY WITH OR WITHOUT CULTURE"},
        {"A16", "RESPIRATORY TUBERCULOSIS, NOT CONFIRMED BACTERIOLOGICALLY OR HISTOLOGICALLY"},
        {"A16.2", "TUBERCULOSIS OF LUNG, WITHOUT MENTION OF BACTERIOLOGICAL OR HISTOLOGICAL "
                  "CONFIRMATION"},
        {"A27", "LEPTOSPIROSIS"},
        {"A27.0", "LEPTOSPIROSIS ICTEROHAEMORRHAGICA"},
        {"A27.9", "LEPTOSPIROSIS, UNSPECIFIED"},
        {"A37", "WHOOPING COUGH"},
        {"A37.9", "WHOOPING COUGH, UNSPECIFIED"},
        {"A41", "OTHER SEPSIS"},
        {"A41.9", "SEPSIS, UNSPECIFIED"},
        {"A90", "DENGUE FEVER [CLASSICAL DENGUE]"},
        {"A91", "DENGUE HAEMORRHAGIC FEVER"},
        {"A97", "DENGUE"},
        {"A97.0", "DENGUE WITHOUT WARNING SIGNS"},
        {"A97.1", "DENGUE WITH WARNING SIGNS"},
        {"A97.2", "SEVERE DENGUE"},
        {"B01", "VARICELLA [CHICKENPOX]"},
        {"B01.9", "VARICELLA WITHOUT COMPLICATION"},
        {"B05", "MEASLES"},
        {"B05.9", "MEASLES WITHOUT COMPLICATION"},
        {"B15", "ACUTE HEPATITIS A"},
        {"B15.9", "HEPATITIS A WITHOUT HEPATIC COMA"},
        {"B16", "ACUTE HEPATITIS B"},
        {"B16.9", "ACUTE HEPATITIS B WITHOUT DELTA-AGENT AND WITHOUT HEPATIC COMA"},
        {"B34", "VIRAL INFECTION OF UNSPECIFIED SITE"},
        {"B34.9", "VIRAL INFECTION, UNSPECIFIED"},
        {"B50", "PLASMODIUM FALCIPARUM MALARIA"},
        {"B50.9", "PLASMODIUM FALCIPARUM MALARIA, UNSPECIFIED"},
        {"B54", "UNSPECIFIED MALARIA"},
        {"B77", "ASCARIASIS"},
        {"B77.9", "ASCARIASIS, UNSPECIFIED"},
        {"C16", "MALIGNANT NEOPLASM OF STOMACH"},
        {"C16.9", "MALIGNANT NEOPLASM: STOMACH, UNSPECIFIED"},
        {"C18", "MALIGNANT NEOPLASM OF COLON"},
        {"C18.9", "MALIGNANT NEOPLASM: COLON, UNSPECIFIED"},
        {"C22", "MALIGNANT NEOPLASM OF LIVER AND INTRAHEPATIC BILE DUCTS"},
        {"C22.0", "LIVER CELL CARCINOMA"},
        {"C34", "MALIGNANT NEOPLASM OF BRONCHUS AND LUNG"},
        {"C34.9", "MALIGNANT NEOPLASM: BRONCHUS OR LUNG, UNSPECIFIED"},
        {"C50", "MALIGNANT NEOPLASM OF BREAST"},
        {"C50.9", "MALIGNANT NEOPLASM: BREAST, UNSPECIFIED"},
        {"C53", "MALIGNANT NEOPLASM OF CERVIX UTERI"},
        {"C53.9", "MALIGNANT NEOPLASM: CERVIX UTERI, UNSPECIFIED"},
        {"C61", "MALIGNANT NEOPLASM OF PROSTATE"},
        {"D25", "LEIOMYOMA OF UTERUS"},
        {"D25.9", "LEIOMYOMA OF UTERUS, UNSPECIFIED"},
        {"D50", "IRON DEFICIENCY ANAEMIA"},
        {"D50.9", "IRON DEFICIENCY ANAEMIA, UNSPECIFIED"},
        {"D64", "OTHER ANAEMIAS"},
        {"D64.9", "ANAEMIA, UNSPECIFIED"},
        {"D69", "PURPURA AND OTHER HAEMORRHAGIC CONDITIONS"},
        {"D69.6", "THROMBOCYTOPENIA, UNSPECIFIED"},
        {"E05", "THYROTOXICOSIS [HYPERTHYROIDISM]"},
        {"E05.9", "THYROTOXICOSIS, UNSPECIFIED"},
        {"E10", "INSULIN-DEPENDENT DIABETES MELLITUS"},
        {"E10.9", "INSULIN-DEPENDENT DIABETES MELLITUS WITHOUT COMPLICATIONS"},
        {"E11", "NON-INSULIN-DEPENDENT DIABETES MELLITUS"},
        {"E11.1", "NON-INSULIN-DEPENDENT DIABETES MELLITUS WITH KETOACIDOSIS"},
        {"E11.5", "NON-INSULIN-DEPENDENT DIABETES MELLITUS WITH PERIPHERAL CIRCULATORY "
                  "COMPLICATIONS"},
        {"E11.9", "NON-INSULIN-DEPENDENT DIABETES MELLITUS WITHOUT COMPLICATIONS"},
        {"E16", "OTHER DISORDERS OF PANCREATIC INTERNAL SECRETION"},
        {"E16.2", "HYPOGLYCAEMIA, UNSPECIFIED"},
        {"E43", "UNSPECIFIED SEVERE PROTEIN-ENERGY MALNUTRITION"},
        {"E78", "DISORDERS OF LIPOPROTEIN METABOLISM AND OTHER LIPIDAEMIAS"},
        {"E78.5", "HYPERLIPIDAEMIA, UNSPECIFIED"},
        {"E86", "VOLUME DEPLETION"},
        {"E87", "OTHER DISORDERS OF FLUID, ELECTROLYTE AND ACID-BASE BALANCE"},
        {"E87.1", "HYPO-OSMOLALITY AND HYPONATRAEMIA"},
        {"E87.6", "HYPOKALAEMIA"},
        {"F10", "MENTAL AND BEHAVIOURAL DISORDERS DUE TO USE OF ALCOHOL"},
        {"F10.2", "MENTAL AND BEHAVIOURAL DISORDERS DUE TO USE OF ALCOHOL: DEPENDENCE SYNDROME"},
        {"F20", "SCHIZOPHRENIA"},
        {"F20.9", "SCHIZOPHRENIA, UNSPECIFIED"},
        {"F32", "DEPRESSIVE EPISODE"},
        {"F32.9", "DEPRESSIVE EPISODE, UNSPECIFIED"},
        {"G03", "MENINGITIS DUE TO OTHER AND UNSPECIFIED CAUSES"},
        {"G03.9", "MENINGITIS, UNSPECIFIED"},
        {"G40", "EPILEPSY"},
        {"G40.9", "EPILEPSY, UNSPECIFIED"},
        {"G41", "STATUS EPILEPTICUS"},
        {"G41.9", "STATUS EPILEPTICUS, UNSPECIFIED"},
        {"G45", "TRANSIENT CEREBRAL ISCHAEMIC ATTACKS AND RELATED SYNDROMES"},
        {"G45.9", "TRANSIENT CEREBRAL ISCHAEMIC ATTACK, UNSPECIFIED"},
        {"G61", "INFLAMMATORY POLYNEUROPATHY"},
        {"G61.0", "GUILLAIN-BARRE SYNDROME"},
        {"H10", "CONJUNCTIVITIS"},
        {"H10.9", "CONJUNCTIVITIS, UNSPECIFIED"},
        {"H66", "SUPPURATIVE AND UNSPECIFIED OTITIS MEDIA"},
        {"H66.9", "OTITIS MEDIA, UNSPECIFIED"},
        {"I10", "ESSENTIAL (PRIMARY) HYPERTENSION"},
        {"I11", "HYPERTENSIVE HEART DISEASE"},
        {"I11.0", "HYPERTENSIVE HEART DISEASE WITH (CONGESTIVE) HEART FAILURE"},
        {"I11.9", "HYPERTENSIVE HEART DISEASE WITHOUT (CONGESTIVE) HEART FAILURE"},
        {"I20", "ANGINA PECTORIS"},
        {"I20.0", "UNSTABLE ANGINA"},
        {"I21", "ACUTE MYOCARDIAL INFARCTION"},
        {"I21.9", "ACUTE MYOCARDIAL INFARCTION, UNSPECIFIED"},
        {"I25", "CHRONIC ISCHAEMIC HEART DISEASE"},
        {"I25.1", "ATHEROSCLEROTIC HEART DISEASE"},
        {"I48", "ATRIAL FIBRILLATION AND FLUTTER"},
        {"I50", "HEART FAILURE"},
        {"I50.0", "CONGESTIVE HEART FAILURE"},
        {"I50.9", "HEART FAILURE, UNSPECIFIED"},
        {"I61", "INTRACEREBRAL HAEMORRHAGE"},
        {"I61.9", "INTRACEREBRAL HAEMORRHAGE, UNSPECIFIED"},
        {"I63", "CEREBRAL INFARCTION"},
        {"I63.9", "CEREBRAL INFARCTION, UNSPECIFIED"},
        {"I64", "STROKE, NOT SPECIFIED AS HAEMORRHAGE OR INFARCTION"},
        {"I67", "OTHER CEREBROVASCULAR DISEASES"},
        {"I67.4", "HYPERTENSIVE ENCEPHALOPATHY"},
        {"J00", "ACUTE NASOPHARYNGITIS [COMMON COLD]"},
        {"J02", "ACUTE PHARYNGITIS"},
        {"J02.9", "ACUTE PHARYNGITIS, UNSPECIFIED"},
        {"J03", "ACUTE TONSILLITIS"},
        {"J03.9", "ACUTE TONSILLITIS, UNSPECIFIED"},
        {"J06", "ACUTE UPPER RESPIRATORY INFECTIONS OF MULTIPLE AND UNSPECIFIED SITES"},
        {"J06.9", "ACUTE UPPER RESPIRATORY INFECTION, UNSPECIFIED"},
        {"J11", "INFLUENZA, VIRUS NOT IDENTIFIED"},
        {"J11.1", "INFLUENZA WITH OTHER RESPIRATORY MANIFESTATIONS, VIRUS NOT IDENTIFIED"},
        {"J12", "VIRAL PNEUMONIA, NOT ELSEWHERE CLASSIFIED"},
        {"J12.9", "VIRAL PNEUMONIA, UNSPECIFIED"},
        {"J15", "BACTERIAL PNEUMONIA, NOT ELSEWHERE CLASSIFIED"},
        {"J15.9", "BACTERIAL PNEUMONIA, UNSPECIFIED"},
        {"J18", "PNEUMONIA, ORGANISM UNSPECIFIED"},
        {"J18.0", "BRONCHOPNEUMONIA, UNSPECIFIED"},
        {"J18.9", "PNEUMONIA, UNSPECIFIED"},
        {"J20", "ACUTE BRONCHITIS"},
        {"J20.9", "ACUTE BRONCHITIS, UNSPECIFIED"},
        {"J21", "ACUTE BRONCHIOLITIS"},
        {"J21.9", "ACUTE BRONCHIOLITIS, UNSPECIFIED"},
        {"J44", "OTHER CHRONIC OBSTRUCTIVE PULMONARY DISEASE"},
        {"J44.1", "CHRONIC OBSTRUCTIVE PULMONARY DISEASE WITH ACUTE EXACERBATION, UNSPECIFIED"},
        {"J44.9", "CHRONIC OBSTRUCTIVE PULMONARY DISEASE, UNSPECIFIED"},
        {"J45", "ASTHMA"},
        {"J45.9", "ASTHMA, UNSPECIFIED"},
        {"J46", "STATUS ASTHMATICUS"},
        {"J81", "PULMONARY OEDEMA"},
        {"J90", "PLEURAL EFFUSION, NOT ELSEWHERE CLASSIFIED"},
        {"J93", "PNEUMOTHORAX"},
        {"J93.9", "PNEUMOTHORAX, UNSPECIFIED"},
        {"K21", "GASTRO-OESOPHAGEAL REFLUX DISEASE"},
        {"K21.9", "GASTRO-OESOPHAGEAL REFLUX DISEASE WITHOUT OESOPHAGITIS"},
        {"K25", "GASTRIC ULCER"},
        {"K25.9", "GASTRIC ULCER, UNSPECIFIED AS ACUTE OR CHRONIC, WITHOUT HAEMORRHAGE OR "
                  "PERFORATION"},
        {"K29", "GASTRITIS AND DUODENITIS"},
        {"K29.7", "GASTRITIS, UNSPECIFIED"},
        {"K35", "ACUTE APPENDICITIS"},
        {"K35.8", "ACUTE APPENDICITIS, OTHER AND UNSPECIFIED"},
        {"K40", "INGUINAL HERNIA"},
        {"K40.9", "UNILATERAL OR UNSPECIFIED INGUINAL HERNIA, WITHOUT OBSTRUCTION OR GANGRENE"},
        {"K52", "OTHER NONINFECTIVE GASTROENTERITIS AND COLITIS"},
        {"K52.9", "NONINFECTIVE GASTROENTERITIS AND COLITIS, UNSPECIFIED"},
        {"K56", "PARALYTIC ILEUS AND INTESTINAL OBSTRUCTION WITHOUT HERNIA"},
        {"K56.6", "OTHER AND UNSPECIFIED INTESTINAL OBSTRUCTION"},
        {"K59", "OTHER FUNCTIONAL INTESTINAL DISORDERS"},
        {"K59.0", "CONSTIPATION"},
        {"K74", "FIBROSIS AND CIRRHOSIS OF LIVER"},
        {"K74.6", "OTHER AND UNSPECIFIED CIRRHOSIS OF LIVER"},
        {"K80", "CHOLELITHIASIS"},
        {"K80.2", "CALCULUS OF GALLBLADDER WITHOUT CHOLECYSTITIS"},
        {"K81", "CHOLECYSTITIS"},
        {"K81.0", "ACUTE CHOLECYSTITIS"},
        {"K85", "ACUTE PANCREATITIS"},
        {"K85.9", "ACUTE PANCREATITIS, UNSPECIFIED"},
        {"K92", "OTHER DISEASES OF DIGESTIVE SYSTEM"},
        {"K92.2", "GASTROINTESTINAL HAEMORRHAGE, UNSPECIFIED"},
        {"L02", "CUTANEOUS ABSCESS, FURUNCLE AND CARBUNCLE"},
        {"L02.9", "CUTANEOUS ABSCESS, FURUNCLE AND CARBUNCLE, UNSPECIFIED"},
        {"L03", "CELLULITIS"},
        {"L03.9", "CELLULITIS, UNSPECIFIED"},
        {"L50", "URTICARIA"},
        {"L50.9", "URTICARIA, UNSPECIFIED"},
        {"M10", "GOUT"},
        {"M10.9", "GOUT, UNSPECIFIED"},
        {"M54", "DORSALGIA"},
        {"M54.5", "LOW BACK PAIN"},
        {"N10", "ACUTE TUBULO-INTERSTITIAL NEPHRITIS"},
        {"N17", "ACUTE RENAL FAILURE"},
        {"N17.9", "ACUTE RENAL FAILURE, UNSPECIFIED"},
        {"N18", "CHRONIC KIDNEY DISEASE"},
        {"N18.5", "CHRONIC KIDNEY DISEASE, STAGE 5"},
        {"N18.9", "CHRONIC KIDNEY DISEASE, UNSPECIFIED"},
        {"N20", "CALCULUS OF KIDNEY AND URETER"},
        {"N20.0", "CALCULUS OF KIDNEY"},
        {"N39", "OTHER DISORDERS OF URINARY SYSTEM"},
        {"N39.0", "URINARY TRACT INFECTION, SITE NOT SPECIFIED"},
        {"N40", "HYPERPLASIA OF PROSTATE"},
        {"N70", "SALPINGITIS AND OOPHORITIS"},
        {"N70.9", "SALPINGITIS AND OOPHORITIS, UNSPECIFIED"},
        {"O03", "SPONTANEOUS ABORTION"},
        {"O03.9", "SPONTANEOUS ABORTION, COMPLETE OR UNSPECIFIED, WITHOUT COMPLICATION"},
        {"O06", "UNSPECIFIED ABORTION"},
        {"O06.4", "UNSPECIFIED ABORTION, INCOMPLETE, WITHOUT COMPLICATION"},
        {"O14", "PRE-ECLAMPSIA"},
        {"O14.9", "PRE-ECLAMPSIA, UNSPECIFIED"},
        {"O15", "ECLAMPSIA"},
        {"O15.0", "ECLAMPSIA IN PREGNANCY"},
        {"O20", "HAEMORRHAGE IN EARLY PREGNANCY"},
        {"O20.0", "THREATENED ABORTION"},
        {"O21", "EXCESSIVE VOMITING IN PREGNANCY"},
        {"O21.0", "MILD HYPEREMESIS GRAVIDARUM"},
        {"O23", "INFECTIONS OF GENITOURINARY TRACT IN PREGNANCY"},
        {"O23.4", "UNSPECIFIED INFECTION OF URINARY TRACT IN PREGNANCY"},
        {"O34", "MATERNAL CARE FOR KNOWN OR SUSPECTED ABNORMALITY OF PELVIC ORGANS"},
        {"O34.2", "MATERNAL CARE DUE TO UTERINE SCAR FROM PREVIOUS SURGERY"},
        {"O42", "PREMATURE RUPTURE OF MEMBRANES"},
        {"O42.0", "PREMATURE RUPTURE OF MEMBRANES, ONSET OF LABOUR WITHIN 24 HOURS"},
        {"O48", "PROLONGED PREGNANCY"},
        {"O64", "OBSTRUCTED LABOUR DUE TO MALPOSITION AND MALPRESENTATION OF FETUS"},
        {"O64.1", "OBSTRUCTED LABOUR DUE TO BREECH PRESENTATION"},
        {"O65", "OBSTRUCTED LABOUR DUE TO MATERNAL PELVIC ABNORMALITY"},
        {"O65.4", "OBSTRUCTED LABOUR DUE TO FETOPELVIC DISPROPORTION, UNSPECIFIED"},
        {"O72", "POSTPARTUM HAEMORRHAGE"},
        {"O72.1", "OTHER IMMEDIATE POSTPARTUM HAEMORRHAGE"},
        {"O80", "SINGLE SPONTANEOUS DELIVERY"},
        {"O80.0", "SPONTANEOUS VERTEX DELIVERY"},
        {"O80.9", "SINGLE SPONTANEOUS DELIVERY, UNSPECIFIED"},
        {"O82", "SINGLE DELIVERY BY CAESAREAN SECTION"},
        {"O82.0", "DELIVERY BY ELECTIVE CAESAREAN SECTION"},
        {"O82.1", "DELIVERY BY EMERGENCY CAESAREAN SECTION"},
        {"O99", "OTHER MATERNAL DISEASES CLASSIFIABLE ELSEWHERE BUT COMPLICATING PREGNANCY, "
                "CHILDBIRTH AND THE PUERPERIUM"},
        {"O99.0", "ANAEMIA COMPLICATING PREGNANCY, CHILDBIRTH AND THE PUERPERIUM"},
        {"P07", "DISORDERS RELATED TO SHORT GESTATION AND LOW BIRTH WEIGHT, NOT ELSEWHERE "
                "CLASSIFIED"},
        {"P07.3", "OTHER PRETERM INFANTS"},
        {"P22", "RESPIRATORY DISTRESS OF NEWBORN"},
        {"P22.0", "RESPIRATORY DISTRESS SYNDROME OF NEWBORN"},
        {"P36", "BACTERIAL SEPSIS OF NEWBORN"},
        {"P36.9", "BACTERIAL SEPSIS OF NEWBORN, UNSPECIFIED"},
        {"P59", "NEONATAL JAUNDICE FROM OTHER AND UNSPECIFIED CAUSES"},
        {"P59.9", "NEONATAL JAUNDICE, UNSPECIFIED"},
        {"R05", "COUGH"},
        {"R10", "ABDOMINAL AND PELVIC PAIN"},
        {"R10.4", "OTHER AND UNSPECIFIED ABDOMINAL PAIN"},
        {"R11", "NAUSEA AND VOMITING"},
        {"R50", "FEVER OF OTHER AND UNKNOWN ORIGIN"},
        {"R50.9", "FEVER, UNSPECIFIED"},
        {"R51", "HEADACHE"},
        {"R55", "SYNCOPE AND COLLAPSE"},
        {"R56", "CONVULSIONS, NOT ELSEWHERE CLASSIFIED"},
        {"R56.0", "FEBRILE CONVULSIONS"},
        {"S06", "INTRACRANIAL INJURY"},
        {"S06.0", "CONCUSSION"},
        {"S06.9", "INTRACRANIAL INJURY, UNSPECIFIED"},
        {"S42", "FRACTURE OF SHOULDER AND UPPER ARM"},
        {"S42.0", "FRACTURE OF CLAVICLE"},
        {"S52", "FRACTURE OF FOREARM"},
        {"S52.5", "FRACTURE OF LOWER END OF RADIUS"},
        {"S72", "FRACTURE OF FEMUR"},
        {"S72.0", "FRACTURE OF NECK OF FEMUR"},
        {"S82", "FRACTURE OF LOWER LEG, INCLUDING ANKLE"},
        {"S82.2", "FRACTURE OF SHAFT OF TIBIA"},
        {"T63", "TOXIC EFFECT OF CONTACT WITH VENOMOUS ANIMALS"},
        {"T63.0", "TOXIC EFFECT: SNAKE VENOM"},
        {"T78", "ADVERSE EFFECTS, NOT ELSEWHERE CLASSIFIED"},
        {"T78.4", "ALLERGY, UNSPECIFIED"},
        {"U07", "EMERGENCY USE OF U07"},
        {"U07.1", "COVID-19, VIRUS IDENTIFIED"},
        {"U07.2", "COVID-19, VIRUS NOT IDENTIFIED"},
        {"Z30", "CONTRACEPTIVE MANAGEMENT"},
        {"Z30.2", "STERILIZATION"},
        {"Z37", "OUTCOME OF DELIVERY"},
        {"Z37.0", "SINGLE LIVE BIRTH"},
        {"Z38", "LIVEBORN INFANTS ACCORDING TO PLACE OF BIRTH"},
        {"Z38.0", "SINGLETON, BORN IN HOSPITAL"},
        {"Z38.1", "SINGLETON, BORN OUTSIDE HOSPITAL"},
        {"Z49", "CARE INVOLVING DIALYSIS"},
        {"Z49.1", "EXTRACORPOREAL DIALYSIS"},
        {"Z51", "OTHER MEDICAL CARE"},
        {"Z51.1", "CHEMOTHERAPY SESSION FOR NEOPLASM"},
    };
    // The last rows, Z49 to Z51.1, are care codes rather than diagnoses. Nothing in this file
    // links them to a condition or comorbidity.
    return list;
}

} // namespace kiv::demo
