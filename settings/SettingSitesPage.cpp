// The Sites Manager page: per-site logins and their scrambled passwords.
#include "Setting.h"

#include "ui_AddSite.h"
#include "ui_Setting.h"

namespace {
// Shown in the password column in place of the password itself.
const QString hiddenPassword = QStringLiteral("*********");
const ushort firstPrintable = 32;
const ushort lastPrintable = 126;
// 95 characters, from space to tilde.
const int printableCount = lastPrintable - firstPrintable + 1;

// Rotates printable ASCII within itself; everything else passes unchanged,
// so no password is lost to the shift.
QString rotatePrintable(const QString &text, int shift)
{
    QString result = text;
    for (QChar &character : result) {
        const ushort code = character.unicode();
        if (code < firstPrintable || code > lastPrintable)
            continue;
        // Adding printableCount keeps the sum non-negative for a negative shift. With shift 3, 'z'
        // (122) gives (90 + 3 + 95) % 95 = 93, that is '}', and '~' (126) wraps to (94 + 3 + 95) %
        // 95 = 2, that is '"'.
        const int rotated = (code - firstPrintable + shift + printableCount) % printableCount;
        character = QChar(ushort(firstPrintable + rotated));
    }
    return result;
}

QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

void setSiteRow(QTableWidget *table, int row, const QString &site, const QString &user)
{
    table->setItem(row, 0, new QTableWidgetItem(site));
    table->setItem(row, 1, centredItem(user));
    table->setItem(row, 2, centredItem(hiddenPassword));
}
}

// The shifts of 3 and -3 undo each other, so unscramblePassword turns '}' back into 'z'.
QString Setting::scramblePassword(const QString &password)
{
    return rotatePrintable(password, 3);
}

QString Setting::unscramblePassword(const QString &stored)
{
    return rotatePrintable(stored, -3);
}

void Setting::fillSitesTable()
{
    QTableWidget *table = ui->tableWidget_2;
    table->clearContents();
    // Rows follow the site list. A shorter user list shows "" through userAt.
    table->setRowCount(siteLogins.sites.size());
    for (int row = 0; row < siteLogins.sites.size(); ++row)
        setSiteRow(table, row, siteLogins.siteAt(row), siteLogins.userAt(row));
}

void Setting::on_new_site_clicked()
{
    addSite.editMode = false;
    addSite.show();
}

void Setting::on_edit_site_clicked()
{
    const int row = ui->tableWidget_2->currentRow();
    // Fields are prefilled and edit mode is set only when a row is current. Otherwise the dialog
    // opens in whatever mode it was last left.
    if (row >= 0) {
        addSite.ui->site->setText(siteLogins.siteAt(row));
        addSite.ui->username->clear();
        addSite.ui->password->clear();
        addSite.ui->cookies->clear();
        addSite.editMode = true;
        addSite.editRow = row;
    }
    addSite.show();
}

void Setting::addSiteDetails(QString site, QString user, QString password, QString cookies, bool editMode)
{
    const QString normalized = SiteLoginStore::normalizedSite(site);
    const QString stored = scramblePassword(password);
    QTableWidget *table = ui->tableWidget_2;
    if (!editMode) {
        const int row = table->rowCount();
        table->insertRow(row);
        setSiteRow(table, row, normalized, user);
        // Padding first keeps the four lists aligned. With 3 sites and 2 users, users grows to 3,
        // so the new entry lands at index 3 in every list.
        siteLogins.padToSites();
        siteLogins.sites.append(normalized);
        siteLogins.users.append(user);
        siteLogins.passwords.append(stored);
        siteLogins.cookies.append(cookies);
        return;
    }
    // The lists may have been reloaded shorter since the row was chosen.
    const int row = addSite.editRow;
    if (row < 0 || row >= siteLogins.sites.size())
        return;
    // Padding makes row a valid index in the other three lists before they are indexed.
    siteLogins.padToSites();
    siteLogins.sites[row] = normalized;
    siteLogins.users[row] = user;
    siteLogins.passwords[row] = stored;
    siteLogins.cookies[row] = cookies;
    // The table may have fewer rows than the lists, so only an existing row is rewritten.
    if (row < table->rowCount())
        setSiteRow(table, row, normalized, user);
}

void Setting::on_remove_site_clicked()
{
    const int row = ui->tableWidget_2->currentRow();
    if (row < 0)
        return;
    ui->tableWidget_2->removeRow(row);
    for (QStringList *list : {&siteLogins.sites, &siteLogins.users, &siteLogins.passwords, &siteLogins.cookies}) {
        // A list too short to have this row is left as it is.
        if (row < list->size())
            list->removeAt(row);
    }
}
