#ifndef CATEGORIES_H
#define CATEGORIES_H

#include "engine/CategoryRule.h"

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

    // The lists as the rule the engine sorts files by.
    CategoryRule rule() const;

    // The category word of a file suffix by the rule made of six lists given
    // in the stored order; "Others" when none holds it.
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
