#include "data/DataModule.h"

#include "data/DatabaseError.h"
#include "data/DatasetMaker.h"
#include "data/FieldRules.h"

namespace kiv {

Tdm_1::Tdm_1(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dm_1"));

    DatasetMaker make(this, queries_);
    ListDatasets::build(make);
    SummaryDatasets::build(make);
    WardDatasets::build(make);
    AccountDatasets::build(make);
    HospitalDatasets::build(make);

    tb_TempID = memory(QStringLiteral("tb_TempID"), {QStringLiteral("ID"), QStringLiteral("TYPE")});
    tb_Drugs = memory(
        QStringLiteral("tb_Drugs"),
        {QStringLiteral("ID"), QStringLiteral("INVID"), QStringLiteral("NOGENERIC"), QStringLiteral("QTY"),
         QStringLiteral("COST"), QStringLiteral("TOTAL"), QStringLiteral("DRUGCODE"),
         QStringLiteral("DRUGDESCRIPTION"), QStringLiteral("GENERICDESCRIPTION"),
         QStringLiteral("STRENGTHDESCRIPTION"), QStringLiteral("FORMDESCRIPTION"),
         QStringLiteral("UNITDESCRIPTION"), QStringLiteral("PACKAGEDESCRIPTION"), QStringLiteral("DOSAGE"),
         QStringLiteral("FREQ"), QStringLiteral("ROUTE"), QStringLiteral("FREQID"), QStringLiteral("ROUTEID"),
         QStringLiteral("ISMANUAL"), QStringLiteral("REFID"), QStringLiteral("DATEGENERATED"),
         QStringLiteral("GENERATEDBY"),
         // "Y" when generation had to shorten the dosage to fit its column.
         QStringLiteral("DOSAGECUT")});
    tb_MedAbs = memory(QStringLiteral("tb_MedAbs"), {QStringLiteral("TITLE"), QStringLiteral("CONTENT")});
    tb_OrderType = memory(QStringLiteral("tb_OrderType"), {QStringLiteral("ORDER"), QStringLiteral("TYPE")});
    tb_gender = memory(QStringLiteral("tb_gender"), {QStringLiteral("ID"), QStringLiteral("SEX")});
    tb_icdcode = memory(QStringLiteral("tb_icdcode"),
                        {QStringLiteral("ID"), QStringLiteral("CODE"), QStringLiteral("DESCRIPTION")});
    tb_Charges = memory(QStringLiteral("tb_Charges"),
                        {QStringLiteral("ID"), QStringLiteral("SALESDATE"), QStringLiteral("DESCRIPTION"),
                         QStringLiteral("QTY"), QStringLiteral("PRICE"), QStringLiteral("AMOUNT"),
                         QStringLiteral("ITEMID"), QStringLiteral("ORDER")});

    qry_MedAbs->setAfterOpen([this] { medAbsToday_ = serverNow().date(); });
    connect(brw_ListState, &Dataset::reset, this, [this] { listStates_.reset(); });

    tb_OpenAdmission = memory(QStringLiteral("tb_OpenAdmission"), {});

    addCalculatedFields();
}

Tdm_1::~Tdm_1() = default;

MemTable* Tdm_1::memory(const QString& name, const QStringList& fields)
{
    return new MemTable(name, fields, this);
}

QList<Query*> Tdm_1::queries() const { return queries_; }

const SummaryStates& Tdm_1::listStates()
{
    if (!listStates_)
        listStates_.emplace(*brw_ListState);
    return *listStates_;
}

void Tdm_1::setDatabase(std::unique_ptr<Database> database)
{
    database_ = std::move(database);
    for (Query* query : queries_)
        query->setDatabase(database_.get());
}

QDateTime Tdm_1::readNow(Query* query)
{
    query->reopen();
    if (query->isEmpty())
        throw DatabaseError(QStringLiteral("The server time could not be read: SYS_COMPANYLIST has no row."));
    return query->value(0, QStringLiteral("NOW")).toDateTime();
}

QDateTime Tdm_1::serverNow() { return readNow(brw_ServerDateTime); }
QDateTime Tdm_1::serverTime() { return readNow(brw_ST); }

} // namespace kiv
