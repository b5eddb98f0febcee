#ifndef CATEGORIES_H
#define CATEGORIES_H

#include "engine/CategoryRule.h"

#include <QObject>

// The six file-type extension lists of the category rule, kept in the small
// store "Categories": the live lists that the preferences edit and the rest of
// the program copies.
class Categories : public QObject, public CategoryRule
{
    Q_OBJECT
public:
    explicit Categories(QObject *parent = nullptr);
    ~Categories() override;

    void load();
    void save();
    void clear();

    // A copy of the lists as they are now, with their rule.
    CategoryRule rule() const;
};

#endif
