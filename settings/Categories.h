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

    QStringList compressed;
    QStringList apps;
    QStringList docs;
    QStringList videos;
    QStringList audio;
    QStringList images;
};

#endif
