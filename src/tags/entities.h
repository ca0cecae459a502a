#pragma once
// The characters offered by the entity picker, in its order, with their entities.
#include <QChar>
#include <QList>
#include <QString>

struct EntityEntry
{
    QChar character;  // as the picker shows it
    uchar code = 0;   // the character's byte in Windows-1252
    QString entity;   // "&auml;" ...
};

class Entities
{
public:
    // The 99 entries, left to right and then down as the picker lists them.
    static const QList<EntityEntry> &all();
    // The entity of a character; empty when the table has none.
    static QString entityFor(QChar character);
    // The entry of an entity (exact case: "&Auml;" and "&auml;" differ), or nullptr.
    static const EntityEntry *findEntity(const QString &entity);
};
