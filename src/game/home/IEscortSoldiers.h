#pragma once

// What the talent shop asks of the escort soldiers after a "Soldier" purchase: spawn them again,
// as many as the talent's level now says.
class IEscortSoldiers {
public:
    virtual ~IEscortSoldiers() = default;
    virtual void Inisiasi() = 0;
};
