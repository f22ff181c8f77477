#include "CheckAllOracle.h"

#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace tallyfen {

namespace {

int amount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QByteArray bytes = text.toUtf8();
    char *end = nullptr;
    errno = 0;
    const long long value = std::strtoll(bytes.constData(), &end, 10);
    if (end == bytes.constData() || *end != '\0')
        return 999999;
    if (errno == ERANGE || value > INT_MAX)
        return value < 0 ? INT_MIN : INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

int width(qint32 value)
{
    return int(std::to_string(value).size());
}

QString tidy(const QString &text)
{
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    QString t = text;
    while (!t.isEmpty() && t.front().isSpace())
        t.remove(0, 1);
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t.replace(spaces, QStringLiteral(" "));
}

bool textOk(const QString &text)
{
    static const QString allowed =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789"
                       "!@#$%^&*()_+-={}[]|\\:;'<>?,/~`");
    for (QChar c : text) {
        if (!allowed.contains(c))
            return false;
    }
    return true;
}

bool validTfn(const QString &tfn)
{
    if (tfn.size() != 9 || tfn == QLatin1String("000000000") || tfn == QLatin1String("987654321"))
        return false;
    if (tfn == QLatin1String("111111111") || tfn == QLatin1String("333333333") ||
        tfn == QLatin1String("444444444"))
        return true;
    const int weights[] = {10, 7, 8, 4, 6, 3, 5, 2, 1};
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        if (!tfn[i].isDigit() || tfn[i].unicode() > 127)
            return false;
        sum += tfn[i].digitValue() * weights[i];
    }
    return sum % 11 == 0;
}

bool validAbn(const QString &abn)
{
    if (abn.size() != 11)
        return false;
    for (QChar c : abn) {
        if (c < u'0' || c > u'9')
            return false;
    }
    const int weights[] = {10, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    int sum = -10;
    for (int i = 0; i < 11; ++i)
        sum += abn[i].digitValue() * weights[i];
    return sum % 89 <= 0;
}

int daysIn(int month, int y)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

QString datePart(const QString &text, const char *unknown)
{
    QString t = text;
    t.remove(u' ');
    return t.isEmpty() || t == QLatin1String("0") ? QLatin1String(unknown) : t;
}

bool in(const QString &value, std::initializer_list<const char *> list)
{
    for (const char *item : list) {
        if (value == QLatin1String(item))
            return true;
    }
    return false;
}

} // namespace

Payee CheckAllOracle::tidied(const Payee &record) const
{
    Payee t = record;
    QString *texts[] = {
        &t.PayrollNo,    &t.IncomeType,     &t.BusPaymentType,  &t.EtpPaymentType, &t.TFN,
        &t.ABN,          &t.DobDay,         &t.DobMonth,        &t.DobYear,        &t.Surname,
        &t.FirstName,    &t.SecondName,     &t.AddressLine1,    &t.AddressLine2,   &t.Suburb,
        &t.State,        &t.Country,        &t.StartDay,        &t.StartMonth,     &t.StartYear,
        &t.EndDay,       &t.EndMonth,       &t.EndYear,         &t.PaymentDay,     &t.PaymentMonth,
        &t.PaymentYear,  &t.Allowance1Name, &t.Allowance2Name,  &t.Allowance3Name, &t.Allowance4Name,
        &t.LumpSumAType, &t.UnionFeesName,  &t.OriginalAmended, &t.FbtExempt};
    for (QString *text : texts)
        *text = tidy(*text);
    t.TFN.remove(u' ');
    t.ABN.remove(u' ');
    t.Country = t.Country.toUpper();
    t.DobDay = datePart(t.DobDay, "00");
    t.DobMonth = datePart(t.DobMonth, "00");
    t.DobYear = datePart(t.DobYear, "0000");
    while (t.DobYear.size() < 4)
        t.DobYear.prepend(u'0');
    if (t.PayeeType == QLatin1String("ETP")) {
        t.PaymentDay = datePart(t.PaymentDay, "00");
        t.PaymentMonth = datePart(t.PaymentMonth, "00");
        t.PaymentYear = datePart(t.PaymentYear, "0000");
    } else {
        t.StartDay = datePart(t.StartDay, "00");
        t.StartMonth = datePart(t.StartMonth, "00");
        t.StartYear = datePart(t.StartYear, "0000");
        t.EndDay = datePart(t.EndDay, "00");
        t.EndMonth = datePart(t.EndMonth, "00");
        t.EndYear = datePart(t.EndYear, "0000");
    }
    if (t.PayeeType == QLatin1String("INB")) {
        if (t.LumpSumAType.isEmpty())
            t.LumpSumAType = QStringLiteral(" ");
        if (t.FbtExempt.isEmpty() || t.FbtExempt == QLatin1String("-") || year < 2017)
            t.FbtExempt = QStringLiteral(" ");
    }
    if (t.PayeeType == QLatin1String("BUS")) {
        if (t.BusPaymentType == QLatin1String("Voluntary Agreement"))
            t.TFN = QStringLiteral("000000000");
        else
            t.ABN = QStringLiteral("00000000000");
    }
    t.Checked = QStringLiteral("Yes");
    return t;
}

void CheckAllOracle::dateOfBirth(const Payee &t, bool errorBand, Verdict &v) const
{
    const bool dayKnown = t.DobDay != QLatin1String("00");
    const bool monthKnown = t.DobMonth != QLatin1String("00");
    const bool yearKnown = t.DobYear != QLatin1String("0000");
    const int d = amount(t.DobDay);
    const int m = amount(t.DobMonth);
    const int y = amount(t.DobYear);
    bool partBad = false;
    if (dayKnown && !(d >= 1 && d <= 31))
        partBad = true;
    if (monthKnown && !(m >= 1 && m <= 12))
        partBad = true;
    if (yearKnown && (y == 999999 || y < 1))
        partBad = true;
    if (partBad) {
        v.error = true;
        return;
    }
    if (yearKnown) {
        if (errorBand && y >= year - 3)
            v.error = true;
        else if (y <= 1900 || y >= year - 10)
            v.warning = true;
    }
    if (dayKnown && monthKnown && yearKnown && d > daysIn(m, y))
        v.error = true;
    if (dayKnown && monthKnown && !yearKnown && d > daysIn(m, 2000))
        v.error = true;
}

bool CheckAllOracle::periodDate(const QString &day, const QString &month, const QString &dateYear,
                                int &key) const
{
    const int d = amount(day);
    const int m = amount(month);
    const int y = amount(dateYear);
    if (day == QLatin1String("00") || month == QLatin1String("00") || dateYear == QLatin1String("0000"))
        return false;
    if (d < 1 || m < 1 || y < 1 || d == 999999 || m == 999999 || y == 999999)
        return false;
    if (m > 12 || d > daysIn(m, y))
        return false;
    key = y * 10000 + m * 100 + d;
    return key >= (year - 1) * 10000 + 701 && key <= year * 10000 + 630;
}

void CheckAllOracle::common(const Payee &t, Verdict &v) const
{
    if (width(t.PayeeID) > 9)
        v.error = true;
    // Names.
    if (t.Surname.isEmpty() || !textOk(t.Surname) || !textOk(t.FirstName) || !textOk(t.SecondName))
        v.error = true;
    if (t.FirstName.isEmpty() && !t.SecondName.isEmpty())
        v.error = true;
    if (t.Surname.size() == 1 || t.FirstName.size() == 1 || (t.FirstName.isEmpty() && t.SecondName.isEmpty()))
        v.warning = true;
    // Address.
    if (t.AddressLine1.isEmpty() || t.Suburb.isEmpty() || !textOk(t.AddressLine1) ||
        !textOk(t.AddressLine2) || !textOk(t.Suburb))
        v.error = true;
    const int pc = t.Postcode;
    const bool stateKnown = in(t.State, {"ACT", "NSW", "NT", "QLD", "SA", "TAS", "VIC", "WA", "OTH"});
    const bool oth = t.State == QLatin1String("OTH");
    if (width(pc) > 4 || pc < 1 || pc > 9999 || (pc < 1000 && t.State != QLatin1String("NT")) || !stateKnown)
        v.error = true;
    if ((pc == 9999) != oth)
        v.error = true;
    if (oth && in(t.Country, {"", "AUSTRALIA", "AU", "AUS", "AUST"}))
        v.error = true;
    if (!oth && !t.Country.isEmpty() && t.Country != QLatin1String("AUSTRALIA"))
        v.error = true;
    if (!textOk(t.Country))
        v.error = true;
    if (!textOk(t.PayrollNo))
        v.error = true;
    if (!in(t.OriginalAmended, {"O", "A"}))
        v.error = true;
}

void CheckAllOracle::inb(const Payee &t, Verdict &v) const
{
    const qint32 widthChecked[] = {t.Gross,
                                   t.CDEP,
                                   t.TaxWithheld,
                                   t.LumpSumA,
                                   t.LumpSumB,
                                   t.LumpSumD,
                                   t.LumpSumE,
                                   t.AccruedYearMinus2,
                                   t.AccruedYearMinus3,
                                   t.AccruedBeforeYearMinus3,
                                   t.Allowance1Amount,
                                   t.Allowance2Amount,
                                   t.Allowance3Amount,
                                   t.Allowance4Amount,
                                   t.TotalAllowances,
                                   t.UnionFeesAmount,
                                   t.RFBT,
                                   t.RESC,
                                   t.ExemptForeignIncome,
                                   t.WorkplaceGiving,
                                   t.AnnuityDeductible};
    for (qint32 value : widthChecked) {
        if (value == 999999)
            v.marker = true;
        if (width(value) > 8 || value < 0)
            v.error = true;
    }
    if (t.TFN.isEmpty())
        v.error = true;
    else if (!validTfn(t.TFN))
        v.warning = true;
    if (!(in(t.IncomeType, {"Salary or Wages", "Non-Super Pension or Annuity"}) ||
          (year >= 2017 && t.IncomeType == QLatin1String("Working Holiday Maker"))))
        v.error = true;
    dateOfBirth(t, false, v);
    int start = 0;
    int end = 0;
    const bool startOk = periodDate(t.StartDay, t.StartMonth, t.StartYear, start);
    const bool endOk = periodDate(t.EndDay, t.EndMonth, t.EndYear, end);
    if (!startOk || !endOk || end < start)
        v.error = true;
    const bool typed = in(t.LumpSumAType, {"R", "T"});
    if (t.LumpSumA > 0 ? !typed : t.LumpSumAType != QLatin1String(" "))
        v.error = true;
    if (!empdupeFileOnly) {
        if (double(t.AccruedYearMinus2) + t.AccruedYearMinus3 + t.AccruedBeforeYearMinus3 !=
            double(t.LumpSumE))
            v.error = true;
        if (double(t.Allowance1Amount) + t.Allowance2Amount + t.Allowance3Amount + t.Allowance4Amount !=
            double(t.TotalAllowances))
            v.error = true;
        const std::pair<qint32, QString> allowances[] = {{t.Allowance1Amount, t.Allowance1Name},
                                                         {t.Allowance2Amount, t.Allowance2Name},
                                                         {t.Allowance3Amount, t.Allowance3Name},
                                                         {t.Allowance4Amount, t.Allowance4Name}};
        for (const auto &[value, name] : allowances) {
            if ((value > 0 && name.isEmpty()) || (value == 0 && !name.isEmpty()))
                v.error = true;
        }
        if (t.UnionFeesAmount > 0 && t.UnionFeesName.isEmpty())
            v.error = true;
    }
    if (t.LumpSumE > 0 && t.LumpSumE < (year <= 2015 ? 400 : 1200))
        v.error = true;
    if (t.UnionFeesAmount == 0 && !t.UnionFeesName.isEmpty())
        v.error = true;
    if (year >= 2017) {
        if (t.RFBT > 0 && !in(t.FbtExempt, {"Y", "N"}))
            v.error = true;
        if (t.RFBT == 0 && t.FbtExempt != QLatin1String(" "))
            v.error = true;
        if (t.RFBT < 0)
            v.error = true;
    }
    const int threshold = year < 2015 ? 0 : year == 2015 ? 3774 : year <= 2017 ? 3921 : 3773;
    if (t.RFBT > 0 && t.RFBT < threshold)
        v.warning = true;
    const double taxable =
        double(t.Gross) + t.CDEP + t.LumpSumA + t.LumpSumE + t.TotalAllowances + double(t.LumpSumB / 20);
    const double all = double(t.Gross) + t.CDEP + t.LumpSumA + t.LumpSumB + t.LumpSumD + t.LumpSumE +
                       t.TotalAllowances + t.RFBT + t.RESC + t.ExemptForeignIncome;
    if (t.TaxWithheld > 0) {
        if (t.TaxWithheld > taxable)
            v.warning = true;
    } else if (all == 0 ||
               (t.LumpSumD > 0 && all == double(t.LumpSumD) + std::max(0, t.ExemptForeignIncome)) ||
               (t.ExemptForeignIncome > 0 && all == t.ExemptForeignIncome)) {
        v.warning = true;
    }
}

void CheckAllOracle::etp(const Payee &t, Verdict &v) const
{
    for (qint32 value : {t.EtpTaxableComponent, t.EtpTaxFreeComponent, t.TaxWithheld}) {
        if (value == 999999)
            v.marker = true;
        if (width(value) > 8 || value < 0)
            v.error = true;
    }
    if (t.TFN.isEmpty())
        v.error = true;
    else if (!validTfn(t.TFN))
        v.warning = true;
    if (!in(t.EtpPaymentType, {"R", "O", "S", "P", "D", "B", "N", "T"}))
        v.error = true;
    dateOfBirth(t, true, v);
    int key = 0;
    if (!periodDate(t.PaymentDay, t.PaymentMonth, t.PaymentYear, key))
        v.error = true;
    if ((t.TaxWithheld > 0 && t.TaxWithheld > t.EtpTaxableComponent) ||
        (t.TaxWithheld <= 0 && t.EtpTaxableComponent == 0))
        v.warning = true;
}

void CheckAllOracle::bus(const Payee &t, Verdict &v) const
{
    for (qint32 value : {t.Gross, t.TaxWithheld, t.RESC}) {
        if (value == 999999)
            v.marker = true;
        if (width(value) > 8 || value < 0)
            v.error = true;
    }
    if (!in(t.BusPaymentType,
            {"Labour Hire", "Other Specified Payments", "Voluntary Agreement", "PS Attributed Income"}))
        v.error = true;
    if (t.BusPaymentType == QLatin1String("Voluntary Agreement")) {
        if (!validAbn(t.ABN))
            v.error = true;
    } else if (t.TFN.isEmpty()) {
        v.error = true;
    } else if (!validTfn(t.TFN)) {
        v.warning = true;
    }
    dateOfBirth(t, true, v);
    int start = 0;
    int end = 0;
    const bool startOk = periodDate(t.StartDay, t.StartMonth, t.StartYear, start);
    const bool endOk = periodDate(t.EndDay, t.EndMonth, t.EndYear, end);
    if (!startOk || !endOk || end < start)
        v.error = true;
    if ((t.TaxWithheld > 0 && t.TaxWithheld > t.Gross) || (t.TaxWithheld <= 0 && t.Gross == 0 && t.RESC == 0))
        v.warning = true;
}

bool CheckAllOracle::passes(const Payee &record) const
{
    if (!in(record.PayeeType, {"INB", "ETP", "BUS"}))
        return false;
    const Payee t = tidied(record);
    Verdict v;
    common(t, v);
    if (t.PayeeType == QLatin1String("INB"))
        inb(t, v);
    else if (t.PayeeType == QLatin1String("ETP"))
        etp(t, v);
    else
        bus(t, v);
    return !v.error && !v.marker && (!v.warning || record.IgnoreWarnings == QLatin1String("Yes"));
}

} // namespace tallyfen
