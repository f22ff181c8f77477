#include "FindingText.h"
#include "checks/CharacterSet.h"
#include "checks/FieldRules.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QDate>
#include <QTest>

namespace tallyfen {

class TestFieldRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void charSetsHoldTheirCharacters()
    {
        const CharacterSet &text = CharacterSet::TextCharSet();
        QCOMPARE(text.characters().size(), 26 * 2 + 1 + 10 + 30);
        QVERIFY(!text.Contains(u'.'));
        QVERIFY(!text.Contains(u'"'));
        for (char16_t c : u"'-`~\\|") {
            if (c)
                QVERIFY(text.Contains(c));
        }
        QCOMPARE(CharacterSet::PhoneCharSet().characters(), QByteArray(" 0123456789+()-"));
        QVERIFY(CharacterSet::FileRefCharSet().Contains(u'"'));
        QVERIFY(!CharacterSet::FileRefCharSet().Contains(u'.'));
        QVERIFY(!CharacterSet::FileRefCharSet().Contains(u'@'));
    }

    void addRangeSkipsPresentCodesAndEmptyRanges()
    {
        CharacterSet set;
        set.AddRange('c', 'e');
        set.AddRange('a', 'd');
        set.AddRange('z', 'y');
        set.AddChar('c');
        QCOMPARE(set.characters(), QByteArray("cdeab"));
    }

    void findInvalidChar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("position");
        QTest::newRow("full stop after second letter") << "St.Kilda" << 1 << 3;
        QTest::newRow("apostrophe and hyphen") << "O'Brien-Smith" << 1 << 0;
        QTest::newRow("empty") << "" << 1 << 0;
        QTest::newRow("start below one reads from one") << ".ab" << -4 << 1;
        QTest::newRow("start past the invalid character") << ".ab" << 2 << 0;
        QTest::newRow("start beyond the text") << "ab." << 4 << 0;
        QTest::newRow("double quote") << "say \"hi\"" << 1 << 5;
        QTest::newRow("code above 255") << QStringLiteral("ab\u20ac") << 1 << 3;
        QTest::newRow("Latin-1 letter not in the set") << QStringLiteral("Zo\u00eb") << 1 << 3;
    }
    void findInvalidChar()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, position);
        QCOMPARE(int(CharacterSet::TextCharSet().FindInvalidChar(text, start)), position);
    }

    void tidying_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tidied");
        QTest::newRow("trim") << "  Smith \t"
                              << "Smith";
        QTest::newRow("double spaces") << "a  b"
                                       << "a b";
        QTest::newRow("five spaces") << "a     b"
                                     << "a b";
        QTest::newRow("several runs") << " 1   Long   Road  "
                                      << "1 Long Road";
        QTest::newRow("untouched") << "as is"
                                   << "as is";
    }
    void tidying()
    {
        QFETCH(QString, text);
        QFETCH(QString, tidied);
        QCOMPARE(tidyText(text), tidied);
        QCOMPARE(CollapseSpaces(TrimField(text)), tidied);
    }

    void parseAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("leading zeros") << "00120" << 120;
        QTest::newRow("letter after number") << "12a" << 999999;
        QTest::newRow("leading space") << "  42" << 42;
        QTest::newRow("trailing space") << "42 " << 999999;
        QTest::newRow("negative") << "-17" << -17;
        QTest::newRow("plus sign") << "+17" << 17;
        QTest::newRow("sign alone") << "-" << 999999;
        QTest::newRow("spaces alone") << "   " << 999999;
        QTest::newRow("cents") << "10.50" << 999999;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        QTest::newRow("too large") << "99999999999999999999" << 2147483647;
        QTest::newRow("too small") << "-99999999999" << int(-2147483647 - 1);
        QTest::newRow("the marker itself") << "999999" << 999999;
    }
    void parseAmount()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ParseAmount(text), value);
    }

    void isValidTFN_data()
    {
        QTest::addColumn<QString>("tfn");
        QTest::addColumn<bool>("valid");
        QTest::newRow("check digit right") << "123456782" << true;
        QTest::newRow("last digit one more") << "123456783" << false;
        QTest::newRow("ones") << "111111111" << true;
        QTest::newRow("threes") << "333333333" << true;
        QTest::newRow("fours") << "444444444" << true;
        QTest::newRow("zeros") << "000000000" << false;
        QTest::newRow("987654321") << "987654321" << false;
        QTest::newRow("eight digits") << "12345678" << false;
        QTest::newRow("letter among nine") << "12345678A" << false;
        QTest::newRow("with spaces") << "123 456 782" << false;
    }
    void isValidTFN()
    {
        QFETCH(QString, tfn);
        QFETCH(bool, valid);
        QCOMPARE(IsValidTFN(tfn), valid);
    }

    void isValidABN_data()
    {
        QTest::addColumn<QString>("abn");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("message");
        QTest::newRow("sum a multiple of 89") << "51824753556" << true << false;
        QTest::newRow("last digit one more") << "51824753557" << false << false;
        QTest::newRow("all zeros") << "00000000000" << true << false;
        QTest::newRow("ten characters") << "5182475355" << false << true;
        QTest::newRow("letter among eleven") << "5182475355X" << false << true;
        QTest::newRow("leading sign") << "+5182475355" << false << true;
    }
    void isValidABN()
    {
        QFETCH(QString, abn);
        QFETCH(bool, valid);
        QFETCH(bool, message);
        ScriptedDialogs dialogs;
        QCOMPARE(IsValidABN(abn, &dialogs), valid);
        QCOMPARE(dialogs.messages(),
                 message ? QStringList{QStringLiteral("ABN must be 11 digits, no spaces.")} : QStringList());
        QCOMPARE(IsValidABN(abn, nullptr), valid);
    }

    void datePartTidying()
    {
        QCOMPARE(tidyDayOrMonth(QString()), QStringLiteral("00"));
        QCOMPARE(tidyDayOrMonth(QStringLiteral(" 0 ")), QStringLiteral("00"));
        QCOMPARE(tidyDayOrMonth(QStringLiteral("7")), QStringLiteral("7"));
        QCOMPARE(tidyDayOrMonth(QStringLiteral("1 2")), QStringLiteral("12"));
        QCOMPARE(tidyYear(QStringLiteral("0")), QStringLiteral("0000"));
        QCOMPARE(tidyYear(QString()), QStringLiteral("0000"));
        QCOMPARE(padYear(QStringLiteral("85")), QStringLiteral("0085"));
        QCOMPARE(padYear(QStringLiteral("1985")), QStringLiteral("1985"));
    }

    void payeePlace_data()
    {
        QTest::addColumn<int>("postcode");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("fields");
        QTest::newRow("ordinary") << 2000 << "NSW"
                                  << ""
                                  << "";
        QTest::newRow("800 NT") << 800 << "NT"
                                << ""
                                << "";
        QTest::newRow("800 VIC") << 800 << "VIC"
                                 << ""
                                 << "Postcode";
        QTest::newRow("zero") << 0 << "NSW"
                              << ""
                              << "Postcode";
        QTest::newRow("negative") << -200 << "NSW"
                                  << ""
                                  << "Postcode";
        QTest::newRow("above 9999") << 10000 << "NSW"
                                    << ""
                                    << "Postcode";
        QTest::newRow("unknown state") << 2000 << "XYZ"
                                       << ""
                                       << "State";
        QTest::newRow("lower-case state") << 2000 << "nsw"
                                          << ""
                                          << "State";
        QTest::newRow("9999 not OTH") << 9999 << "NSW"
                                      << ""
                                      << "Postcode State";
        QTest::newRow("OTH not 9999") << 2000 << "OTH"
                                      << "NZ"
                                      << "Postcode State";
        QTest::newRow("overseas") << 9999 << "OTH"
                                  << "NEW ZEALAND"
                                  << "";
        QTest::newRow("overseas empty country") << 9999 << "OTH"
                                                << ""
                                                << "Country Postcode State";
        QTest::newRow("overseas AUST") << 9999 << "OTH"
                                       << "AUST"
                                       << "Country Postcode State";
        QTest::newRow("AUSTRALIA at home") << 2000 << "NSW"
                                           << "AUSTRALIA"
                                           << "";
        QTest::newRow("foreign country at home") << 2000 << "NSW"
                                                 << "FRANCE"
                                                 << "Country";
        QTest::newRow("country with full stop") << 9999 << "OTH"
                                                << "U.K."
                                                << "Country";
    }
    void payeePlace()
    {
        QFETCH(int, postcode);
        QFETCH(QString, state);
        QFETCH(QString, country);
        QFETCH(QString, fields);
        Findings findings;
        payeePlaceRule(postcode, state, country, findings);
        QCOMPARE(fieldSet(findings), fields);
    }

    void enteredPlace_data()
    {
        QTest::addColumn<QString>("postcode");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("fields");
        QTest::newRow("ordinary") << "2000"
                                  << "NSW"
                                  << ""
                                  << "";
        QTest::newRow("800 NT") << "800"
                                << "NT"
                                << ""
                                << "";
        QTest::newRow("0800 NT") << "0800"
                                 << "NT"
                                 << ""
                                 << "";
        QTest::newRow("800 VIC") << "800"
                                 << "VIC"
                                 << ""
                                 << "P";
        QTest::newRow("below 100") << "0099"
                                   << "NSW"
                                   << ""
                                   << "P";
        QTest::newRow("letters") << "ABCD"
                                 << "NSW"
                                 << ""
                                 << "P";
        QTest::newRow("unknown state") << "2000"
                                       << "XX"
                                       << ""
                                       << "S";
        QTest::newRow("9999 not OTH") << "9999"
                                      << "QLD"
                                      << ""
                                      << "P S";
        QTest::newRow("OTH not 9999") << "2000"
                                      << "OTH"
                                      << ""
                                      << "P S";
        QTest::newRow("OTH AUSTRALIA") << "9999"
                                       << "OTH"
                                       << "AUSTRALIA"
                                       << "C P S";
        QTest::newRow("overseas") << "9999"
                                  << "OTH"
                                  << "JAPAN"
                                  << "";
        QTest::newRow("foreign country at home") << "2000"
                                                 << "NSW"
                                                 << "JAPAN"
                                                 << "C";
    }
    void enteredPlace()
    {
        QFETCH(QString, postcode);
        QFETCH(QString, state);
        QFETCH(QString, country);
        QFETCH(QString, fields);
        Findings findings;
        enteredPlaceRule(postcode, state, country, {"P", "S", "C"}, findings);
        QCOMPARE(fieldSet(findings), fields);
    }

    void names_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("findings");
        QTest::newRow("full") << "Smith"
                              << "Jo"
                              << "Ann"
                              << "";
        QTest::newRow("no surname") << ""
                                    << "Jo"
                                    << ""
                                    << "Surname:E";
        QTest::newRow("surname of one character") << "X"
                                                  << "Jo"
                                                  << ""
                                                  << "Surname:W";
        QTest::newRow("surname with full stop") << "St.John"
                                                << "Jo"
                                                << ""
                                                << "Surname:E";
        QTest::newRow("apostrophe and hyphen") << "O'Neil-Ray"
                                               << "Jo"
                                               << ""
                                               << "";
        QTest::newRow("no given names") << "Smith"
                                        << ""
                                        << ""
                                        << "FirstName:W";
        QTest::newRow("first of one character") << "Smith"
                                                << "J"
                                                << ""
                                                << "FirstName:W";
        QTest::newRow("second without first") << "Smith"
                                              << ""
                                              << "Ann"
                                              << "FirstName:E";
        QTest::newRow("invalid first") << "Smith"
                                       << "J\"o"
                                       << ""
                                       << "FirstName:E";
        QTest::newRow("invalid second") << "Smith"
                                        << "Jo"
                                        << "A.B"
                                        << "SecondName:E";
    }
    void names()
    {
        QFETCH(QString, surname);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, findings);
        Findings found;
        payeeNamesRule(surname, first, second, found);
        QCOMPARE(findingSet(found), findings);
    }

    void dateOfBirth_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("errorBand");
        QTest::addColumn<bool>("rejectFeb29");
        QTest::addColumn<QString>("findings");
        // Report year 2022 throughout.
        QTest::newRow("ordinary") << "15"
                                  << "06"
                                  << "1980" << true << true << "";
        QTest::newRow("all unknown") << "00"
                                     << "00"
                                     << "0000" << true << true << "";
        QTest::newRow("day 32") << "32"
                                << "01"
                                << "1980" << false << false << "DobDay:E";
        QTest::newRow("day not a number") << "x"
                                          << "01"
                                          << "1980" << false << false << "DobDay:E";
        QTest::newRow("day of three zeros") << "000"
                                            << "01"
                                            << "0000" << false << false << "DobDay:E";
        QTest::newRow("month 13") << "01"
                                  << "13"
                                  << "1980" << false << false << "DobMonth:E";
        QTest::newRow("year not a number") << "01"
                                           << "01"
                                           << "19x0" << false << false << "DobYear:E";
        QTest::newRow("year 1900") << "01"
                                   << "01"
                                   << "1900" << false << false << "DobYear:W";
        QTest::newRow("year 1901") << "01"
                                   << "01"
                                   << "1901" << false << false << "";
        QTest::newRow("year 2011") << "01"
                                   << "01"
                                   << "2011" << true << false << "";
        QTest::newRow("year 2012 warns") << "01"
                                         << "01"
                                         << "2012" << true << false << "DobYear:W";
        QTest::newRow("year 2018 INB warns") << "01"
                                             << "01"
                                             << "2018" << false << false << "DobYear:W";
        QTest::newRow("year 2019 ETP refuses") << "01"
                                               << "01"
                                               << "2019" << true << false << "DobYear:E";
        QTest::newRow("year 2019 INB warns") << "01"
                                             << "01"
                                             << "2019" << false << false << "DobYear:W";
        QTest::newRow("29 Feb leap year") << "29"
                                          << "02"
                                          << "1984" << true << true << "";
        QTest::newRow("29 Feb common year") << "29"
                                            << "02"
                                            << "1985" << false << false << "DobDay:E";
        QTest::newRow("31 April") << "31"
                                  << "04"
                                  << "1985" << false << false << "DobDay:E";
        QTest::newRow("29 Feb no year, INB") << "29"
                                             << "02"
                                             << "0000" << false << false << "";
        QTest::newRow("29 Feb no year, ETP screen") << "29"
                                                    << "02"
                                                    << "0000" << true << true << "DobDay:E";
        QTest::newRow("30 Feb no year") << "30"
                                        << "02"
                                        << "0000" << false << false << "DobDay:E";
        QTest::newRow("31 Nov no year") << "31"
                                        << "11"
                                        << "0000" << false << false << "DobDay:E";
        QTest::newRow("30 Nov no year") << "30"
                                        << "11"
                                        << "0000" << false << false << "";
        QTest::newRow("31 with no month") << "31"
                                          << "00"
                                          << "1985" << false << false << "";
    }
    void dateOfBirth()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(bool, errorBand);
        QFETCH(bool, rejectFeb29);
        QFETCH(QString, findings);
        Findings found;
        dateOfBirthRule(day, month, year, {2022, errorBand, rejectFeb29}, found);
        QCOMPARE(findingSet(found), findings);
    }

    void periodDate_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("fields");
        // Report year 2022.
        QTest::newRow("first day") << "01"
                                   << "07"
                                   << "2021"
                                   << "";
        QTest::newRow("last day") << "30"
                                  << "06"
                                  << "2022"
                                  << "";
        QTest::newRow("day before") << "30"
                                    << "06"
                                    << "2021"
                                    << "d";
        QTest::newRow("day after") << "01"
                                   << "07"
                                   << "2022"
                                   << "d";
        QTest::newRow("unknown day") << "00"
                                     << "07"
                                     << "2021"
                                     << "d";
        QTest::newRow("day reads 0") << "000"
                                     << "07"
                                     << "2021"
                                     << "d";
        QTest::newRow("month not a number") << "01"
                                            << "Jul"
                                            << "2021"
                                            << "m";
        QTest::newRow("unknown year") << "01"
                                      << "07"
                                      << "0000"
                                      << "y";
        QTest::newRow("31 September") << "31"
                                      << "09"
                                      << "2021"
                                      << "d";
        QTest::newRow("one-digit day") << "5"
                                       << "9"
                                       << "2021"
                                       << "";
    }
    void periodDate()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, fields);
        Findings found;
        const QDate date = periodDateRule(day, month, year, 2022, {"d", "m", "y"}, found);
        QCOMPARE(fieldSet(found), fields);
        QCOMPARE(date.isValid(), fields.isEmpty());
    }

    void fileReference_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("tidied");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << ""
                               << "" << true;
        QTest::newRow("allowed characters") << " Job  #12 (A&B) / \"x\" - y' "
                                            << "Job #12 (A&B) / \"x\" - y'" << true;
        QTest::newRow("full stop") << "Ref.1"
                                   << "Ref.1" << false;
        QTest::newRow("underscore") << "Ref_1"
                                    << "Ref_1" << false;
    }
    void fileReference()
    {
        QFETCH(QString, reference);
        QFETCH(QString, tidied);
        QFETCH(bool, valid);
        QString result;
        QCOMPARE(fileReferenceRule(reference, &result), valid);
        QCOMPARE(result, tidied);
    }

    void phone_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("fails");
        QTest::newRow("landline") << "02 9999 9999" << true << false;
        QTest::newRow("international") << "+61(2)9999-9999" << true << false;
        QTest::newRow("required and empty") << "" << true << true;
        QTest::newRow("optional and empty") << "" << false << false;
        QTest::newRow("sixteen characters") << "0299999999999999" << false << true;
        QTest::newRow("letter") << "02 9999 999x" << false << true;
    }
    void phone()
    {
        QFETCH(QString, phone);
        QFETCH(bool, required);
        QFETCH(bool, fails);
        Findings found;
        phoneRule(phone, "Phone", required, found);
        QCOMPARE(!found.isEmpty(), fails);
    }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestFieldRules)

#include "TestFieldRules.moc"
