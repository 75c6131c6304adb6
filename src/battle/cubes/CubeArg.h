#pragma once
// What a spawner hands a cube when it sets it up: its starting hit points and its cell.
struct CubeArg {
  float hp = 0;
  // Column of the cell, 0 at the left.
  int columnIndex = 0;
  // Row of the cell, 0 nearest the screen's top edge, counted upwards.
  int rowIndex = 0;
  // Made by the boss rather than laid out in a wall.
  bool _isBossCreate = false;
  // Added to the cube's starting height.
  float _offsetInitY = 0;
  // Own falling speed, used by boss-made cubes only.
  float _moveSpeed = 0;
};
