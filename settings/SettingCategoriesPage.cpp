// The Categories page: the six extension lists and the default folder mode.
#include "Setting.h"

#include "ui_Setting.h"

namespace {
// Maps the chooseCategory index to its list in the order compressed, apps, docs, videos, audio,
// images. Any other index, such as -1 for an empty box, gives nullptr, and every caller checks for
// that.
QStringList *categoryList(Categories &categories, int index)
{
    switch (index) {
    case 0: return &categories.compressed;
    case 1: return &categories.apps;
    case 2: return &categories.docs;
    case 3: return &categories.videos;
    case 4: return &categories.audio;
    case 5: return &categories.images;
    default: return nullptr;
    }
}

// Puts one space after each extension, so {"rar", "zip"} shows as "rar zip " with a trailing
// space. on_categoriesList_textChanged later drops that as an empty entry.
QString shownText(const QStringList &extensions)
{
    QString text;
    for (const QString &extension : extensions)
        text += extension + QLatin1Char(' ');
    return text;
}
}

// Appends to whatever the lists already hold instead of replacing it, then writes all six lists
// through categories.save().
void Setting::addDefaultCategories()
{
    categories.compressed << QStringLiteral("rar") << QStringLiteral("zip") << QStringLiteral("tar")
                          << QStringLiteral("gz") << QStringLiteral("7z") << QStringLiteral("bz2")
                          << QStringLiteral("iso") << QStringLiteral("nrg") << QStringLiteral("uif")
                          << QStringLiteral("gz");
    categories.apps << QStringLiteral("exe") << QStringLiteral("rpm") << QStringLiteral("deb")
                    << QStringLiteral("dmg") << QStringLiteral("jar") << QStringLiteral("jad")
                    << QStringLiteral("bin") << QStringLiteral("apk") << QStringLiteral("run")
                    << QStringLiteral("msi") << QStringLiteral("pkg");
    categories.docs << QStringLiteral("ppt") << QStringLiteral("pptx") << QStringLiteral("pdf")
                    << QStringLiteral("doc") << QStringLiteral("docx") << QStringLiteral("odf")
                    << QStringLiteral("txt") << QStringLiteral("rtf") << QStringLiteral("xml")
                    << QStringLiteral("html") << QStringLiteral("odt");
    categories.videos << QStringLiteral("mkv") << QStringLiteral("avi") << QStringLiteral("mp4")
                      << QStringLiteral("flv") << QStringLiteral("WebM") << QStringLiteral("mov")
                      << QStringLiteral("wmv") << QStringLiteral("3gp") << QStringLiteral("mpg")
                      << QStringLiteral("mpeg");
    categories.audio << QStringLiteral("mp3") << QStringLiteral("wav") << QStringLiteral("ogg")
                     << QStringLiteral("mp4a") << QStringLiteral("wma");
    categories.images << QStringLiteral("png") << QStringLiteral("jpeg") << QStringLiteral("jpg")
                      << QStringLiteral("xpm") << QStringLiteral("gif") << QStringLiteral("tiff")
                      << QStringLiteral("bmp");
    categories.save();
}

void Setting::prepareCategoriesPage()
{
    // The box is greyed out when every download goes to one folder. With neither button checked,
    // its state is left as it was.
    if (ui->AllDownSamDir->isChecked())
        ui->categoryBox->setEnabled(false);
    else if (ui->CategDown->isChecked())
        ui->categoryBox->setEnabled(true);
    // No index change is signalled if the box is already at 0, so the list is shown explicitly
    // below.
    ui->chooseCategory->setCurrentIndex(0);
    showCategoryList(0);
}

void Setting::showCategoryList(int index)
{
    // setPlainText below also fires textChanged, which parses the shown text back into the same
    // list and drops the trailing space.
    ui->categoriesList->clear();
    if (const QStringList *list = categoryList(categories, index))
        ui->categoriesList->setPlainText(shownText(*list));
}

void Setting::on_chooseCategory_currentIndexChanged(int index)
{
    showCategoryList(index);
}

void Setting::on_categoriesList_textChanged()
{
    const QString text = ui->categoriesList->toPlainText();
    // clear() in showCategoryList fires this with empty text while the index already names the new
    // category. Returning here keeps that list from being wiped, and for the same reason a box
    // emptied by hand leaves the list unchanged.
    if (text.isEmpty())
        return;
    QStringList *list = categoryList(categories, ui->chooseCategory->currentIndex());
    if (!list)
        return;
    // Example: "rar  zip rar " splits into "rar", "", "zip", "rar", "". Removing duplicates leaves
    // "rar", "", "zip", and removing empty strings leaves "rar", "zip".
    QStringList extensions = text.split(QLatin1Char(' '));
    extensions.removeDuplicates();
    extensions.removeAll(QString());
    *list = extensions;
}
