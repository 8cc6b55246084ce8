/*
 * Fills a Configuration through makeNew and then adds two users, one extra group, and one record
 * each of exceptions, exception schedules, frames and values, plus a header time-frame slot and a
 * daily schedule name. serialize writes such a configuration through TFileIO into an in-memory
 * sink with a key and returns the bytes.
 */
#pragma once
// A small configuration with something in every section, shared by the configuration tests.
#include <gtest/gtest.h>

#include "core/config/file_io.hpp"

namespace vorta::cfgtest {

/// A small configuration with something in every section.
inline void buildSample(Configuration& c) {
    const std::uint8_t id[] = {0x12, 0x34};
    // makeNew runs first, because the later steps add to the store and header that it sets up.
    c.makeNew("Biuro", "Opis biura", "COM3", id, {1, 2, 5});
    NewUser a;
    a.surname = "Kowalski";
    a.firstName = "Jan";
    a.code = "12345";
    a.card = "00A1B2C3D4";
    a.present = true;
    c.store.createUser(a);
    // The group is added before user b, whose group field is 1.
    c.store.addGroup();
    NewUser b;
    b.surname = "Nowak";
    b.group = 1;
    c.store.createUser(b);
    // Starts from blank() so the exception record has its default bytes before the name is set.
    auto ex = TRecWyjatek::blank();
    ex.setName("Wigilia");
    c.exceptions.push_back(ex);
    TRecSchematWyj s;
    s.setName("Sch. dzienny wyj. 1");
    s.setNumber(1);
    c.excSchedules.push_back(s);
    TRecRamkaWyj f;
    f.set(1, {0, 30});
    c.excFrames.push_back(f);
    TRecWartoscWyj v;
    v.set(1, 1, TRecWartoscWyj::kNoChange);
    c.excValues.push_back(v);
    // Sets slot 0 of time frame 1 in the header, leaving the other slots at their defaults.
    c.header.timeFrames().setSlot(0, 1, {60, 120});
    c.header.dailyNames().setName(1, "Sch. dzienny 1");
}

// EXPECT_TRUE records a failed write without stopping, so the caller still gets whatever bytes the
// sink holds.
inline std::vector<std::uint8_t> serialize(Configuration& c, std::string_view key = kFixedKey) {
    TFileIO io(c);
    VectorSink sink;
    EXPECT_TRUE(io.writeTo(sink, key));
    return sink.bytes();
}

} // namespace vorta::cfgtest
