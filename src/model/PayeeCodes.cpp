#include "PayeeCodes.h"

namespace tallyfen {

const IncomeTypeCode *findIncomeType(QStringView name)
{
    for (const IncomeTypeCode &type : IncomeTypes) {
        if (type.name == name)
            return &type;
    }
    return nullptr;
}

const IncomeTypeCode *findIncomeTypeLetter(QStringView letter)
{
    for (const IncomeTypeCode &type : IncomeTypes) {
        if (letter.size() == 1 && letter.front() == type.letter)
            return &type;
    }
    return nullptr;
}

bool isIncomeTypeOfYear(QStringView name, int financialYear)
{
    const IncomeTypeCode *type = findIncomeType(name);
    return type && financialYear >= type->fromYear;
}

QString incomeTypeLetter(const QString &incomeType)
{
    const IncomeTypeCode *type = findIncomeType(incomeType);
    return QString(type ? type->letter : IncomeTypes.front().letter);
}

QChar incomeTypeLetterOfYear(QStringView incomeType, int financialYear)
{
    const IncomeTypeCode *type = findIncomeType(incomeType);
    return type && financialYear >= type->fromYear ? type->letter : IncomeTypes.front().letter;
}

QString incomeTypeOfLetter(QStringView letter)
{
    const IncomeTypeCode *type = findIncomeTypeLetter(letter);
    return type ? type->name.toString() : QString();
}

const BusPaymentTypeCode *findBusPaymentType(QStringView name)
{
    for (const BusPaymentTypeCode &type : BusPaymentTypes) {
        if (type.name == name)
            return &type;
    }
    return nullptr;
}

const BusPaymentTypeCode *findBusPaymentTypeCode(QStringView code)
{
    for (const BusPaymentTypeCode &type : BusPaymentTypes) {
        if (type.code == code)
            return &type;
    }
    return nullptr;
}

QStringView busPaymentTypeCode(QStringView name)
{
    const BusPaymentTypeCode *type = findBusPaymentType(name);
    return type ? type->code : QStringView(u"000");
}

QString busPaymentTypeOfCode(QStringView code)
{
    const BusPaymentTypeCode *type = findBusPaymentTypeCode(code);
    return type ? type->name.toString() : QString();
}

} // namespace tallyfen
