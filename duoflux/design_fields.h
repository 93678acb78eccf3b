#pragma once
// What the calculation needs of the form: read a field's text, write one.

#include <string>

namespace duoflux {

class DesignFields {
public:
    virtual ~DesignFields() = default;
    virtual std::string read(const std::string& field) const = 0;
    virtual void write(const std::string& field, const std::string& text) = 0;
};

}  // namespace duoflux
