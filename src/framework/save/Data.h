/*
 * Groups up to five values into a record that an archive writes and reads as a whole. From three
 * values up, each size derives from the one below and adds one member, while sizes one and two
 * stand directly on the empty base. Each `serialize` lists its values afresh in index order, since
 * it hides an inherited one.
 */
#pragma once

// Small records for the save store. A record of your own needs a `serialize` like these.

#include <vector>

namespace magpie::ZNDataManagement {

/// One to five values. `Data<>` is the base of them all.
template <class... T>
struct Data;

template <>
struct Data<> {
    bool operator==(const Data&) const = default;
};

template <class T>
struct Data<T> : Data<> {
    T value{};

    // Needed for loading: `Decode` makes an empty value first and then fills it.
    Data() = default;
    explicit Data(T only) : value(std::move(only)) {}
    void serialize(auto& archive) { archive(value); }
};

template <class T0, class T1>
struct Data<T0, T1> : Data<> {
    T0 value0{};
    T1 value1{};

    Data() = default;
    Data(T0 v0, T1 v1) : value0(std::move(v0)), value1(std::move(v1)) {}
    void serialize(auto& archive) { archive(value0, value1); }
};

template <class T0, class T1, class T2>
struct Data<T0, T1, T2> : Data<T0, T1> {
    T2 value2{};

    Data() = default;
    Data(T0 v0, T1 v1, T2 v2) : Data<T0, T1>(std::move(v0), std::move(v1)), value2(std::move(v2)) {}
    // The base depends on template parameters, hence `this->`. The binary archive stores no names,
    // so this order is the layout: a record of 1, 2, 3 is written, and must be read, as 1, 2, 3.
    void serialize(auto& archive) { archive(this->value0, this->value1, value2); }
};

template <class T0, class T1, class T2, class T3>
struct Data<T0, T1, T2, T3> : Data<T0, T1, T2> {
    T3 value3{};

    Data() = default;
    Data(T0 v0, T1 v1, T2 v2, T3 v3)
        : Data<T0, T1, T2>(std::move(v0), std::move(v1), std::move(v2)), value3(std::move(v3)) {}
    void serialize(auto& archive) { archive(this->value0, this->value1, this->value2, value3); }
};

template <class T0, class T1, class T2, class T3, class T4>
struct Data<T0, T1, T2, T3, T4> : Data<T0, T1, T2, T3> {
    T4 value4{};

    Data() = default;
    Data(T0 v0, T1 v1, T2 v2, T3 v3, T4 v4)
        : Data<T0, T1, T2, T3>(std::move(v0), std::move(v1), std::move(v2), std::move(v3)), value4(std::move(v4)) {}
    void serialize(auto& archive) { archive(this->value0, this->value1, this->value2, this->value3, value4); }
};

/// A list of values.
template <class T>
struct DataArray {
    std::vector<T> values;

    void serialize(auto& archive) { archive(values); }
};

} // namespace magpie::ZNDataManagement
