#pragma once
// What a revive grants: the power-up pickup of an Item id (7 the shield, 8 the super rush) taken from
// its pool and granted on the plane for a number of seconds, as if the plane had collected it.

// False (and nothing granted) for any other id, or when there is no pickup manager or its pool
// cannot build the pickup.
bool GrantRevivePowerUp(int itemId, float seconds);
