#ifndef CATEGORIES_H
#define CATEGORIES_H

#include <QObject>
#include <QStringList>

// The six file-type extension lists (Compressed, Applications, Documents,
// Videos, Audio, Images), kept in the small store "Categories". Anything whose
// extension is in none of them is an "Others" file.
class Categories : public QObject
{
    Q_OBJECT
public:
    explicit Categories(QObject *parent = nullptr);
    ~Categories() override;

    void load();
    void save();
    void clear();

    // The category word ("Compressed", "Applications", ...) of a file suffix,
    // looked up in six lists given in the stored order; "Others" when none
    // holds it. Every owner of a copy of the lists sorts files by this rule.
    static QString categoryOfSuffix(const QString &suffix, const QStringList &compressed,
                                    const QStringList &apps, const QStringList &docs,
                                    const QStringList &videos, const QStringList &audio,
                                    const QStringList &images);

    QStringList compressed;
    QStringList apps;
    QStringList docs;
    QStringList videos;
    QStringList audio;
    QStringList images;
};

#endif
