#pragma once

#include "library/linkedregister.h"

namespace corvanelle::test {

// A register of enquiries and jobs in C:\Tarvolis\, to which the project is linked. It knows
//   job 1234:     ACME, New Office, Leeds; started in 2004 and entered in 2003,
//   job 77:       BOLT, no description, York; not started, entered in 2005,
//   enquiry 567:  ACME, Hull; entered in 2006,
// and of the clients only ACME, "Acme Builders". Its numbers are right-aligned in ten characters.
// The roots of its folders are C:\Jobs\ and C:\Enquiries\, and in the old column C:\OldEnquiries\.
void linkRegister(Project& project);

} // namespace corvanelle::test
