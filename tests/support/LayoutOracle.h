// Checks packet classes against hand-written layout tables: every field's offset, width and default,
// and that each field decodes into the right member. The tables are test data, written from the
// protocol's layouts by hand review and kept independent of the packet code.
//
// Use, for a packet whose body is one flat run of fields:
//   const oracle::Layout kFoo = {"CGFooPacket", 12, {{"level", 0, 4, oracle::Kind::Int, 0},
//                                                   {"name", 4, 8, oracle::Kind::Text, 0}}};
//   oracle::ExpectClientDefaults<CGFooPacket>(kFoo);                      // a request's defaults
//   oracle::ExpectServerDecodes<GCFooPacket>(kFoo, [](const GCFooPacket& p) {
//       return oracle::Members{{"level", oracle::Str(p.m_level)}, {"name", oracle::Str(p.m_name)}};
//   });
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "FixedText.h"
#include "NetTestKit.h"
#include "XGuid.h"

namespace oracle {

enum class Kind {
    Int,    // signed little-endian integer of `width` bytes
    UInt,   // unsigned little-endian integer (guids: width 8)
    Text,   // fixed text array of `width` bytes
    Bytes,  // raw bytes
    Float,  // 4-byte IEEE float
};

struct Field {
    const char* name;
    int offset;
    int width;
    Kind kind;
    long long defaultValue;  // integers: the value after reset; guids: -1 for none; text and bytes: 0
};

struct Layout {
    const char* className;
    int size;  // body size in bytes
    std::vector<Field> fields;
};

using Members = std::map<std::string, std::string>;

// Texts of member values, in the form the checks compare.
std::string Str(long long value);
std::string Str(unsigned long long value);
inline std::string Str(int value) { return Str(static_cast<long long>(value)); }
inline std::string Str(unsigned value) { return Str(static_cast<unsigned long long>(value)); }
inline std::string Str(short value) { return Str(static_cast<long long>(value)); }
inline std::string Str(unsigned short value) { return Str(static_cast<unsigned long long>(value)); }
inline std::string Str(signed char value) { return Str(static_cast<long long>(value)); }
inline std::string Str(unsigned char value) { return Str(static_cast<unsigned long long>(value)); }
inline std::string Str(long value) { return Str(static_cast<long long>(value)); }
inline std::string Str(unsigned long value) { return Str(static_cast<unsigned long long>(value)); }
std::string Str(float value);
inline std::string Str(X_GUID guid) { return Str(static_cast<unsigned long long>(guid.Value())); }
template <int N>
std::string Str(const FixedText<N>& text) {
    return std::string(text.c_str());
}
// Raw bytes as lower-case hex.
std::string Hex(const void* bytes, int n);

// The default the table gives, as the member text would read.
std::string DefaultText(const Field& field);
// A body where every field holds its own distinct pattern, and the text each member should read.
std::string PatternBody(const Layout& layout, Members* expected);
// The value a field's bytes read as.
std::string ReadField(const Field& field, const std::string& body);
// The layout's own consistency: fields in order, inside the body, not overlapping.
void ExpectWellFormed(const Layout& layout);

// A fresh packet encodes to `layout.size` bytes with every field's default at its offset.
template <class T>
void ExpectClientDefaults(const Layout& layout) {
    SCOPED_TRACE(layout.className);
    ExpectWellFormed(layout);
    auto packet = std::make_unique<T>();
    nettest::Codec codec(64, 64);
    bool ok = false;
    const std::string body = codec.Body(*packet, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(static_cast<int>(body.size()), layout.size);
    for (const Field& field : layout.fields) {
        EXPECT_EQ(ReadField(field, body), DefaultText(field)) << field.name;
    }
}

// A body with a distinct pattern per field decodes into the right members, and encodes back to itself.
template <class T>
void ExpectServerDecodes(const Layout& layout, const std::function<Members(const T&)>& members) {
    SCOPED_TRACE(layout.className);
    ExpectWellFormed(layout);
    Members expected;
    const std::string body = PatternBody(layout, &expected);
    auto packet = std::make_unique<T>();
    nettest::Codec codec(64, 64);
    ASSERT_TRUE(codec.Read(*packet, body));
    const Members actual = members(*packet);
    for (const auto& [name, value] : expected) {
        auto it = actual.find(name);
        if (it == actual.end()) {
            ADD_FAILURE() << "no member given for field " << name;
            continue;
        }
        EXPECT_EQ(it->second, value) << name;
    }
    EXPECT_EQ(actual.size(), expected.size()) << "members named that the layout does not have";
    bool ok = false;
    EXPECT_EQ(codec.Body(*packet, &ok), body) << "decoding then encoding changes the body";
    EXPECT_TRUE(ok);
}

}  // namespace oracle
