// CChangeWatch and CChangeMark: how a cache of what a group of objects gives (their written
// bytes, the answer of a search through them) learns that any of them has changed, without
// walking them. Each object carries a mark; the cache's owner has a watch and, once after
// every change, claims the marks of every object the cache reads. Touching a mark moves the
// count of the watch that claimed it; a cache is good while the count is the one it was made
// at.
//
// Promises:
// - a mark claimed by two watches (an object that two caches read) moves every watch's count
//   when it is touched: never too little is told, at times too much;
// - a watch's count never comes back to a value it had, and a watch gone leaves its marks
//   telling nobody (a mark outlives any watch, a watch any mark: nothing points between them);
// - a copied mark is claimed by nobody; assigning to a mark touches it (the object changed).
// One thread: the counts are plain integers shared by every watch of the process.
#pragma once

#include <cstdint>

class CChangeWatch
{
public:
    CChangeWatch();
    ~CChangeWatch();
    CChangeWatch(const CChangeWatch&) = delete;
    CChangeWatch& operator=(const CChangeWatch&) = delete;

    // Moves on at every touch of a mark this watch claimed (or of any mark claimed twice),
    // and at Touch.
    std::uint64_t GetCount() const;
    // The watch's owner itself changed.
    void Touch();

private:
    friend class CChangeMark;

    std::uint32_t _iSlot;   // this watch's entry in the process's table of counts
};

class CChangeMark
{
public:
    CChangeMark() = default;
    CChangeMark(const CChangeMark&) {}
    CChangeMark& operator=(const CChangeMark&);

    // From now on a touch tells this watch too.
    void Claim(const CChangeWatch& watch) const;
    // The marked object changed.
    void Touch() const;

private:
    mutable std::uint32_t _iSlot = 0;   // the claiming watch's entry; 0 none, or the shared entry
};
