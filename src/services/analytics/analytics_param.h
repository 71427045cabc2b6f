/*
 * Keeps one slot for each type; a setter fills its slot and points `Type` at it. The constructors
 * go through the setters, so a new parameter starts with type and value in agreement.
 */
#pragma once

#include <cstdint>
#include <string>

namespace nursery {

/// A named, typed value of an analytics event. `Type` says which of the four values is meant.
class AnalyticsParam {
public:
    static constexpr int stringType = 0, doubleType = 1, longType = 2, intType = 3;

    std::string Name;
    // Can be changed apart from the value; the sender then reads the slot named here, which is 0
    // or empty if it was never set.
    int Type = stringType;

    AnalyticsParam(std::string name, std::string value) : Name(std::move(name)) { StringValue(std::move(value)); }
    AnalyticsParam(std::string name, double value) : Name(std::move(name)) { DoubleValue(value); }
    AnalyticsParam(std::string name, std::int64_t value) : Name(std::move(name)) { LongValue(value); }
    AnalyticsParam(std::string name, int value) : Name(std::move(name)) { IntValue(value); }

    // The getters do not look at `Type`: after `IntValue(5)` on a new text parameter,
    // `DoubleValue()` still gives 0.
    const std::string& StringValue() const { return _stringValue; }
    double DoubleValue() const { return _doubleValue; }
    std::int64_t LongValue() const { return _longValue; }
    int IntValue() const { return _intValue; }

    void StringValue(std::string value) { set(_stringValue, std::move(value), stringType); }
    void DoubleValue(double value) { set(_doubleValue, value, doubleType); }
    void LongValue(std::int64_t value) { set(_longValue, value, longType); }
    void IntValue(int value) { set(_intValue, value, intType); }

private:
    template <class T>
    void set(T& field, T value, int type) {
        field = std::move(value);
        Type = type;
    }

    std::string _stringValue;
    double _doubleValue = 0;
    std::int64_t _longValue = 0;
    int _intValue = 0;
};

} // namespace nursery
