technique A
{
 pass P
 {
 state NOSUCH 1
 }
}
