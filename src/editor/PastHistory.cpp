/*
 * Builds the summary's composed past medical history from its per-condition tick columns.
 * conditions() holds a fixed table of caption, column and text, built once on the first call.
 * compose walks that table in order and tests each condition's column on the summary's current row
 * through ticked. It then appends the "Others" text when that box is ticked.
 */
#include "editor/PastHistory.h"

#include "data/Dataset.h"

namespace kiv::pastHistory {

namespace {

// A box counts as ticked only when its column reads exactly "Y"; "N", an empty value or any other
// text leaves the condition out.
bool ticked(const Dataset& summary, const QString& column) {
    return summary.text(column) == QLatin1String("Y");
}

} // namespace

const std::vector<Condition>& conditions() {
    // This is a function-local static, so it is initialised once, and thread-safely, on the first
    // call. Every caller gets a reference to the same vector, so the order of these rows is the
    // order of the composed text.
    static const std::vector<Condition> list = {
        {QStringLiteral("Asthma"), QStringLiteral("PMH_ASTHMA"), QStringLiteral("ASTHMA")},
        {QStringLiteral("Cancer/Tumors"), QStringLiteral("PMH_CANCERTUMOR"),
         QStringLiteral("CANCER/TUMORS")},
        {QStringLiteral("Chronic Cough"), QStringLiteral("PMH_CHRONICCOUGH"),
         QStringLiteral("CHRONIC COUGH")},
        {QStringLiteral("Diabetes Mellitus"), QStringLiteral("PMH_DIABETES"),
         QStringLiteral("DIABETES")},
        {QStringLiteral("Endocrine Disorders"), QStringLiteral("PMH_ENDOCRINE"),
         QStringLiteral("ENDOCRINE DISORDERS")},
        {QStringLiteral("Eye Problems"), QStringLiteral("PMH_EYEPROBLEMS"),
         QStringLiteral("EYE PROBLEMS")},
        {QStringLiteral("Fainting Spells"), QStringLiteral("PMH_FAINTINGSPELLS"),
         QStringLiteral("FAINTING SPELLS")},
        {QStringLiteral("Frequent Headaches"), QStringLiteral("PMH_FREQHEADACHES"),
         QStringLiteral("FREQUENT HEADACHES")},
        {QStringLiteral("Heart Problems"), QStringLiteral("PMH_HEARTPROBLEMS"),
         QStringLiteral("HEART PROBLEMS")},
        {QStringLiteral("Hernia"), QStringLiteral("PMH_HERNIA"), QStringLiteral("HERNIA")},
        {QStringLiteral("High Cholesterol"), QStringLiteral("PMH_HIGHCHOLES"),
         QStringLiteral("HIGH CHOLESTEROL")},
        {QStringLiteral("High Blood Pressure"), QStringLiteral("PMH_HIGHBLOOD"),
         QStringLiteral("HIGH BLOOD PRESSURE")},
        {QStringLiteral("Joint Pains"), QStringLiteral("PMH_JOINTPAINS"),
         QStringLiteral("JOINT PAINS")},
        {QStringLiteral("Kidney Problems"), QStringLiteral("PMH_KIDNEYPROBLEMS"),
         QStringLiteral("KIDNEY PROBLEMS")},
        {QStringLiteral("Malaria"), QStringLiteral("PMH_MALARIA"), QStringLiteral("MALARIA")},
        {QStringLiteral("Mental Disorders"), QStringLiteral("PMH_MENTALDISORDER"),
         QStringLiteral("MENTAL DISORDERS")},
        {QStringLiteral("Nose/Throat Problems"), QStringLiteral("PMH_NOSETHROAT"),
         QStringLiteral("NOSE/THROAT PROB.")},
        {QStringLiteral("Operations (Prev.)"), QStringLiteral("PMH_OPERATIONS"),
         QStringLiteral("OPERATIONS (PREV.)")},
        {QStringLiteral("Other Lund Diseases"), QStringLiteral("PMH_OTHERLUND"),
         QStringLiteral("OTHER LUND DISEASES")},
        {QStringLiteral("Stomach Pains"), QStringLiteral("PMH_STOMACHPAINS"),
         QStringLiteral("STOMACH PAINS")},
        {QStringLiteral("Rheumatic Fever"), QStringLiteral("PMH_RHEUMATIC"),
         QStringLiteral("RHEUMATIC FEVER")},
        {QStringLiteral("Sexually Trans. D."), QStringLiteral("PMH_SEXUALLYTRANS"),
         QStringLiteral("SEXUALLY TRANS. D.")},
        {QStringLiteral("Tuberculosis"), QStringLiteral("PMH_TUBERCULOSIS"),
         QStringLiteral("TUBERCULOSIS")},
        {QStringLiteral("Typhoid Fever"), QStringLiteral("PMH_TYPHOIDFEVER"),
         QStringLiteral("TYPHOID FEVER")},
    };
    return list;
}

// Example: with Asthma and Hernia ticked, and Others ticked with the text "x", the result is
// "ASTHMA; HERNIA; x". With nothing ticked the result is an empty string.
QString compose(const Dataset& summary) {
    QString history;
    for (const Condition& condition : conditions())
        if (ticked(summary, condition.column))
            history += condition.text + QStringLiteral("; ");
    // The Others text follows the last "; " with no separator of its own, exactly as the column
    // holds it. While Others is unticked, its text is left out even when it is filled in.
    if (ticked(summary, othersColumn))
        history += summary.text(othersTextColumn);
    return history;
}

} // namespace kiv::pastHistory
