#pragma once

// The kinds of row of the core library's grouped result lists (search
// results, the recent searches): a group's header row followed by its item
// rows. The row's item-type role holds one of these values, which the
// result pages compare with GroupsModel.Message and so on.

#include <QObject>

namespace GroupsModel {
Q_NAMESPACE

enum ItemType {
    Header = 0,
    Contact = 1,
    DirectoryContact = 2,
    HistoryEntry = 3,
    ConferaSpace = 4,
    File = 5,
    ShowMore = 6,
    Message = 7,
    RecentSearch = 8
};
Q_ENUM_NS(ItemType)

} // namespace GroupsModel
