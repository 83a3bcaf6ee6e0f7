// A list of found objects that owns them: whatever it holds when it goes (or
// is cleared, or is assigned over) is deleted. It is a std::list<T*>, so it
// goes wherever a finder takes a `std::list<T*>&`:
//
//   OwnedList<D2_LongHoleDAO> holes;
//   D2_LongHoleDAO::FindByLongPanelID(panelID, holes);
//   for (D2_LongHoleDAO* h : holes) use(*h);
//   // every hole is deleted here
//
// An object taken out through the list's own members (pop_front, erase,
// splice into another list) is no longer owned: the taker deletes it. Only
// clear() and the destructor of OwnedList itself delete; through a reference
// to the std::list<T*> base, clear() only forgets. Moving hands the objects
// over and leaves the source empty; copying would delete them twice and is
// not possible.
#pragma once

#include <list>
#include <utility>

template <class T>
class OwnedList : public std::list<T*> {
public:
    using Base = std::list<T*>;

    OwnedList() = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;

    OwnedList(OwnedList&& other) noexcept : Base(std::move(static_cast<Base&>(other))) {
        other.Base::clear();
    }
    OwnedList& operator=(OwnedList&& other) noexcept {
        if (this != &other) {
            clear();
            Base::operator=(std::move(static_cast<Base&>(other)));
            other.Base::clear();
        }
        return *this;
    }

    ~OwnedList() { clear(); }

    // Deletes every object held and empties the list.
    void clear() noexcept {
        for (T* o : static_cast<Base&>(*this)) delete o;
        Base::clear();
    }
};
